#pragma once
// Helpers shared by the source files of P_Demonstrativo; not part of its interface.

#include <charconv>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/S_Arquivo.h"
#include "core/S_BancoDeDados.h"
#include "core/Texto.h"
#include "reference/Credito.h"
#include "reference/Receita.h"
#include "reference/S_CNPJ.h"
#include "reference/ValoresRegistro.h"

namespace zezav::interno {

// The injected service, or one made on first use when none was injected (a test without the
// registry); the storage service made here works with the given file service.
inline S_Arquivo& arquivo(std::shared_ptr<S_Arquivo>& servico) {
    if (!servico) servico = std::make_shared<S_Arquivo>();
    return *servico;
}
inline S_BancoDeDados& banco(std::shared_ptr<S_BancoDeDados>& servico, std::shared_ptr<S_Arquivo>& servicoArquivo) {
    if (!servico) {
        servico = std::make_shared<S_BancoDeDados>();
        arquivo(servicoArquivo);
        servico->ServicoArquivo(servicoArquivo);
    }
    return *servico;
}
inline S_CNPJ& cnpj(std::shared_ptr<S_CNPJ>& servico) {
    if (!servico) servico = std::make_shared<S_CNPJ>();
    return *servico;
}

// The whole number a blank-trimmed text holds; nothing when it holds none.
inline std::optional<long> inteiro(std::string_view texto) {
    texto = aparar(texto);
    long n = 0;
    auto [p, ec] = std::from_chars(texto.data(), texto.data() + texto.size(), n);
    if (texto.empty() || ec != std::errc{} || p != texto.data() + texto.size()) return std::nullopt;
    return n;
}
// The same, with -1 for a text that is no number (never equal to a code).
inline long valorInteiro(std::string_view texto) { return inteiro(texto).value_or(-1); }

// A part of a file name taken from a key or a file: no folder separator and no "..", so the
// name cannot leave the folder it is built for.
inline bool parteDeNomeSegura(std::string_view parte) {
    return parte.find('/') == std::string_view::npos && parte.find('\\') == std::string_view::npos &&
           parte.find("..") == std::string_view::npos && parte.find('\0') == std::string_view::npos;
}

// The amounts of the list records and the fields of the same name in their stored records.
using zezav::cVALORES_CREDITO;
using zezav::cVALORES_RETIDO;
using zezav::ValorRegistro;

}  // namespace zezav::interno
