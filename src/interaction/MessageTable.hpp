#pragma once
// Which text each fading message says and how long it takes: one row per message, nothing else varies
// between most of them. The behaviour that reads these rows is FadingMessage (and OneShotMessage).
#include <array>
#include <limits>
#include <optional>

#include "text/TextId.hpp"

namespace nw {

enum class MessageId {
    TextArreglarCable,
    TextCerradoDesvan,
    TextCerradoPuertaPrincipal,
    TextCerradoSalon,
    TextCerradoSotano,
    TextCerradoTrastero,
    TextContinuar,
    TextDerrota,
    TextDiary,
    TextHeadache,
    TextHints1,
    TextLinternaArriba,
    TextLlaveDesvan,
    TextLlaveDormitorio,
    TextLlaveSalon,
    TextLlaveSotano,
    TextLlaveSotano2,
    TextLlaveTrastero,
    TextPill,
    TextPill2,
    TextSotanoLinterna,
    TextVaso,
    TextVictoria,
    Text_2,
    Text_3,
    Text_PuertaSotano,
    Text_oscuroBajar,
    Text_puerta_principal,
    Text_sotano_puerta,
    Text_telephone_1,
    Text_trastero_puerta,
    Count
};

// How a message leaves once its countdown runs out.
enum class MessageEnd {
    DestroyObject,          // its own object, and with it the label on it
    DestroyLabelAndSelf,    // the label, then the message; the object stays
    DestroyLabelAndObject,  // the label, then its own object
    HideAndRearm,           // countdown back to rearmSeconds, object hidden: shows again when activated
    HideWithoutRearming,    // object hidden; a later activation is undone in its first frame
    None,                   // stays on screen
};

enum class MessageLabel { Own, Scene };  // on the message's own object, or set by the scene builder

struct MessageData {
    static constexpr float kFirstFrame = std::numeric_limits<float>::infinity();

    const char* member;
    float startSeconds;   // the countdown's first value
    float showAtSeconds;  // shows once the countdown is at or below this
    float fadeSeconds;
    MessageLabel label;
    MessageEnd end;
    float rearmSeconds;     // HideAndRearm only
    bool createdAtStartUp;  // takes its language at start-up instead of on creation
    // One sentence for most; the key messages choose a row by what the key opens. An empty row says
    // nothing.
    std::array<std::optional<TextId>, 3> sentences;
};

const MessageData& messageData(MessageId id);

}  // namespace nw
