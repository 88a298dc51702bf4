/*
 * Prepares plain texts and rows for display from a statement or an import file and from the list
 * of pending items. A key is gathered first, from either source, and then laid out as labels by
 * textosChave. The items are copied into rows and sorted, so the list itself is left unchanged.
 */
#include "import/RelacaoPendenciasImportacao.h"

#include <algorithm>

#include "core/Texto.h"
#include "import/ArquivoImportacao.h"
#include "import/E_ListaPendenciasImportacao.h"
#include "reference/S_CNPJ.h"
#include "reference/S_Calendario.h"
#include "statement/Demonstrativo.h"
#include "statement/S_Demonstrativo.h"

namespace zezav {

namespace {

// The characters of a record at a position; fewer, or none, past its end.
std::string trecho(std::string_view registro, std::size_t inicio, std::size_t tamanho) {
    // substr throws when the start lies beyond the end, hence this test; a length that runs over
    // is merely cut. Asking for 8 characters at 44 of a 50-character record gives 6. The cut comes
    // before the conversion, so positions count the record's own bytes.
    if (inicio >= registro.size()) return {};
    return deWindows1252(registro.substr(inicio, tamanho));
}

}  // namespace

ChavePendenciasImportacao chaveDoDemonstrativo(const Demonstrativo& d) {
    return {d.CNPJ(), d.NomeEmpresarial(), d.MesAno(), d.SituacaoEspecial(), d.DataSituacaoEspecial(), d.Tipo()};
}

ChavePendenciasImportacao chaveDoArquivo(const ArquivoImportacao& arquivo) {
    ChavePendenciasImportacao c;
    const std::string_view r01 = arquivo.Registro(2);
    // The blank is part of the type. Offsets start at zero, so the month at 19 fills the 20th to
    // 25th characters.
    if (r01.substr(0, 4) == "R01 ") {
        c.CNPJ = trecho(r01, 4, 14);
        c.MesAno = trecho(r01, 19, 6);
        c.Situacao = trecho(r01, 42, 2);
        c.DataSituacao = trecho(r01, 44, 8);
        c.Tipo = trecho(r01, 41, 1);
    }
    const std::string_view r02 = arquivo.Registro(3);
    if (r02.substr(0, 4) == "R02 ") c.Nome = std::string(aparar(trecho(r02, 18, 150)));
    return c;
}

TextosChavePendencias textosChave(const ChavePendenciasImportacao& chave, S_Calendario& calendario) {
    TextosChavePendencias t;
    t.cnpj = chave.CNPJ.empty() ? std::string() : S_CNPJ::formataCNPJ(chave.CNPJ);
    // An empty month skips the conversion and leaves its label empty.
    if (!chave.MesAno.empty())
        t.mesAno = calendario.formataMesAno(S_Calendario::converteAAAAMMemMMAAAA(chave.MesAno),
                                            std::stoi(std::string(S_Calendario::cFORMATO_M_Mes_AAAA)));
    t.tipo = S_Demonstrativo::obterTipoDemonstrativoPorID(chave.Tipo);
    return t;
}

std::string textoErros(const E_ListaPendenciasImportacao& lista) {
    return "Erros - " + std::to_string(lista.QuantidadeErros());
}

std::string textoAvisos(const E_ListaPendenciasImportacao& lista) {
    return "Avisos - " + std::to_string(lista.QuantidadeAvisos());
}

const std::string& textoMensagensErroAviso() {
    // Built on the first call and kept, so the returned reference stays valid. The runs of blanks
    // push each sentence onto its own line when the text wraps, so they depend on the width it is
    // shown in.
    static const std::string t = "ERROS:" + std::string(6, ' ') +
                                 "NO REGISTRO TIPO R01 - IMPEDEM a importação do demonstrativo." + std::string(89, ' ') +
                                 "TIPOS DE REGISTRO FORA DO ESCOPO - IMPEDEM a importação do demonstrativo." +
                                 std::string(61, ' ') + "NOS DEMAIS REGISTROS - IMPEDEM a importação do registro indicado.";
    return t;
}

std::vector<LinhaPendenciaImportacao> linhasPendenciasImportacao(const E_ListaPendenciasImportacao& lista) {
    std::vector<LinhaPendenciaImportacao> r;
    for (const auto& e : lista.Pendencias()) {
        // Entries without an item give no row, so there can be fewer rows than entries.
        if (!e.valor) continue;
        const E_PendenciaImportacao& p = *e.valor;
        LinhaPendenciaImportacao l;
        l.registro = p.Registro();
        l.tipoRegistro = p.TipoRegistro();
        l.ordemCampo = p.OrdemCampo();
        l.definicao = std::string(p.Tipo());
        l.descricao = p.Mensagem() ? p.Mensagem()->codigo() + " - " + p.Mensagem()->Descricao() : "Mensagem não encontrada.";
        r.push_back(std::move(l));
    }
    // Record numbers compare as integers, but field orders compare as text, so "10" comes before
    // "9". Descriptions start with the message code, which therefore decides first between items
    // on the same field.
    std::stable_sort(r.begin(), r.end(), [](const LinhaPendenciaImportacao& a, const LinhaPendenciaImportacao& b) {
        if (a.registro != b.registro) return a.registro < b.registro;
        if (a.ordemCampo != b.ordemCampo) return a.ordemCampo < b.ordemCampo;
        return a.descricao < b.descricao;
    });
    return r;
}

}  // namespace zezav
