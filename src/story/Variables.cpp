#include "story/Variables.hpp"

#include "engine/Engine.hpp"
#include "persistence/SaveFile.hpp"

namespace nw {

void Variables::awake() {
    Load();
    headache = vasoagua = cable = llamada = llave = linterna = 0;
    llave_principal = llave_sotano = sotanoAbierto = banio_abierto = 0;
}

void Variables::Load() { language = SaveFile(engine().paths().persistent("/save.txt")).readInt(0); }

}  // namespace nw
