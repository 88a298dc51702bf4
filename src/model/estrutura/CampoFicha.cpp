#include "model/estrutura/CampoFicha.h"

#include "core/Depuracao.h"
#include "core/Texto.h"

namespace zezav {

bool textoCabeNoCampo(std::string_view texto, std::size_t largura) {
    if (contarCaracteres(texto) > largura) return false;
    // A character the code page lacks, or a malformed UTF-8 sequence, does not come back from
    // the round trip unchanged.
    if (deWindows1252(paraWindows1252(texto)) != texto) return false;
    const std::string bytes = paraWindows1252(texto);
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        // C0 controls, DEL, and the five bytes the code page leaves undefined (read back as
        // the C1 controls of the same number).
        if (b < 0x20 || b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D) return false;
    }
    return true;
}

bool atribuirCampoFicha(std::string& campo, std::string texto, std::size_t largura, std::string_view classe,
                        std::string_view propriedade) {
    if (!textoCabeNoCampo(texto, largura)) {
        depurar(rotuloErro(std::string(classe) + " - " + std::string(propriedade), 380,
                           "texto recusado (largura " + std::to_string(largura) + " ou caractere inválido)",
                           std::string(classe)));
        return false;
    }
    campo = std::move(texto);
    return true;
}

}  // namespace zezav
