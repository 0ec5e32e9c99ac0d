#pragma once
// The chapter endings' one save step: the index of the chapter to play goes into "/save.txt" field 1;
// the language and any further field are written back as they were.
#include <string>

namespace nw {

class Engine;

// Throws (and writes nothing) when the file is missing or short, so the ending stops and can retry.
void SaveChapterIndex(Engine& engine, int index);
// Saves the index, then asks for the chapter's scene at the end of this frame.
void SaveChapterAndLoad(Engine& engine, int index, const std::string& scene);

}  // namespace nw
