/*
 * Turns a list of statement rows into the matrix behind a grid, sorts it, gives the display text
 * of a cell, and turns selected matrix rows back into statement rows. One table pairs each column
 * with its getter and setter, so both directions agree on which property a column holds. The
 * matrix keeps the raw values; formataColuna only returns a text and never writes to it. Rows
 * count from 1 throughout. The open statement can also become a one-row list, without passing
 * through the matrix.
 */
#include "statement/S_FormLista.h"

#include "reference/S_CNPJ.h"
#include "reference/S_Calendario.h"
#include "statement/Demonstrativo.h"
#include "statement/S_Demonstrativo.h"

namespace zezav {

namespace {

using Leitor = const std::string& (V_DemonstrativoLista::*)() const;
using Escritor = void (V_DemonstrativoLista::*)(std::string);

// The columns 0..12 and the property each holds.
struct ColunaLista {
    int coluna;
    Leitor ler;
    Escritor escrever;
};
// Getter and setter share one name, so the same member is written twice and the type of each field
// picks the overload. A column added to the table is then copied both ways.
#define ZEZAV_COLUNA(c, p) ColunaLista{S_FormLista::c, &V_DemonstrativoLista::p, &V_DemonstrativoLista::p}
const ColunaLista cCOLUNAS[] = {
    ZEZAV_COLUNA(cColCNPJ, CNPJ),
    ZEZAV_COLUNA(cColPeriodicidade, Periodicidade),
    ZEZAV_COLUNA(cColMesAno, MesAno),
    ZEZAV_COLUNA(cColNomeEmpresarial, NomeEmpresarial),
    ZEZAV_COLUNA(cColSituacaoEspecial, SituacaoEspecial),
    ZEZAV_COLUNA(cColDataSituacaoEspecial, DataSituacaoEspecial),
    ZEZAV_COLUNA(cColTipo, Tipo),
    ZEZAV_COLUNA(cColTransmitido, Transmitido),
    ZEZAV_COLUNA(cColNomeArquivoArmazenamento, NomeArquivoArmazenamento),
    ZEZAV_COLUNA(cColDesenquadramento, Desenquadramento),
    ZEZAV_COLUNA(cColDataDesenquadramento, DataDesenquadramento),
    ZEZAV_COLUNA(cColVersaoVUZ, versaoVUZ),
    ZEZAV_COLUNA(cColVersaoCompilacao, VersaoCompilacao),
};
#undef ZEZAV_COLUNA

// True for the empty text as well, since the search finds nothing in it.
bool emBranco(std::string_view t) { return t.find_first_not_of(" \t") == std::string_view::npos; }

// A new row from an array row: every column but Transmitido, which a selection never carries.
std::shared_ptr<V_DemonstrativoLista> linhaDaMatriz(const MatrizLista& matriz, int linha) {
    auto r = std::make_shared<V_DemonstrativoLista>();
    // Transmitido is left as a newly built row has it, whatever the matrix shows in that column.
    for (const auto& c : cCOLUNAS)
        if (c.coluna != S_FormLista::cColTransmitido) ((*r).*c.escrever)(matriz.valor(linha, c.coluna));
    return r;
}

}  // namespace

MatrizLista S_FormLista::AtribuirLista(const ColecaoDemonstrativosLista& lista) {
    MatrizLista m(lista.Count());
    for (int r = 1; r <= lista.Count(); ++r) {
        const auto& linha = lista.Item(r);
        // A null item leaves its matrix row unfilled instead of being dropped, so row r still
        // stands for item r of the list.
        if (!linha) continue;
        for (const auto& c : cCOLUNAS) m.valor(r, c.coluna, ((*linha).*c.ler)());
    }
    return m;
}

// The rows move inside the matrix itself, so afterwards a row number need not match the position
// in the list it came from. The selection methods therefore read the matrix, not the list.
void S_FormLista::ordenarPorEmpresa(MatrizLista& matriz) {
    if (matriz.linhas() == 0) return;
    matriz.ordenar({{cColNomeEmpresarial, true},
                    {cColPeriodicidade, true},
                    {cColMesAno, false},
                    {cColTipo, false},
                    {cColCNPJ, true}});
}

S_CNPJ& S_FormLista::cnpj() {
    // Built on first use and kept for later calls; a service already in place is used as it is.
    if (!mServicoCNPJ) mServicoCNPJ = std::make_shared<S_CNPJ>();
    return *mServicoCNPJ;
}

S_Calendario& S_FormLista::calendario() {
    if (!mServicoCalendario) mServicoCalendario = std::make_shared<S_Calendario>();
    return *mServicoCalendario;
}

std::string S_FormLista::formataColuna(int coluna, std::string_view texto) {
    switch (coluna) {
        case cColCNPJ: return S_CNPJ::formataCNPJ(texto);
        case cColPeriodicidade: return S_Demonstrativo::obterPeriodicidadePorID(texto);
        // The format constant is held as text, while the formatter takes a number, hence the
        // conversion.
        case cColMesAno: return calendario().formataMesAno(texto, std::stoi(std::string(S_Calendario::cFORMATO_SiglaMes_AAAA)));
        case cColSituacaoEspecial: {
            // -1 means no usable id. Only one to three digits are converted, which keeps std::stoi
            // from throwing: "12" gives 12, while "1a" or "1234" stays at -1 and is shown as it
            // stands.
            int id = -1;
            if (!texto.empty() && texto.size() <= 3 && texto.find_first_not_of("0123456789") == std::string_view::npos)
                id = std::stoi(std::string(texto));
            // An id the service does not know also falls back to the raw text.
            auto s = id >= 0 ? cnpj().obterSituacaoEspecialPorID(id) : nullptr;
            return s ? s->situacaoEspecial() : std::string(texto);
        }
        case cColDataSituacaoEspecial:
            // A blank date gives an empty cell and never reaches the date formatter.
            if (emBranco(texto)) return {};
            return S_Calendario::formataDataAAAAMMDD(texto, std::stoi(std::string(S_Calendario::cFORMATO_DDMMAAAA)));
        case cColTipo: return S_Demonstrativo::obterTipoDemonstrativoPorID(texto);
        default: return std::string(texto);
    }
}

S_FormLista::MarcacaoTodas S_FormLista::marcaDesmarcaTodas(int selecionadasAgora, int linhasGrade, int linhasMatriz) {
    MarcacaoTodas r;
    if (linhasGrade <= 0) return r;
    // The count is compared with the matrix rows, not the grid rows. With 2 of 5 selected the
    // result lists rows 1 to 5 and ok is true; with 5 of 5 the list stays empty and ok is false.
    if (selecionadasAgora < linhasMatriz) {
        for (int i = 1; i <= linhasMatriz; ++i) r.selecionadas.push_back(i);
        r.ok = true;
    } else {
        r.ok = false;
    }
    return r;
}

ColecaoDemonstrativosLista S_FormLista::armazenaDemonstrativosSelecionadosSelecaoUnica(const MatrizLista& matriz,
                                                                                    int linhaAtual) {
    ColecaoDemonstrativosLista r;
    // Row 0 or a row past the end gives an empty collection, not an error.
    if (linhaAtual > 0 && linhaAtual <= matriz.linhas()) r.Add(linhaDaMatriz(matriz, linhaAtual));
    return r;
}

ColecaoDemonstrativosLista S_FormLista::armazenaDemonstrativosSelecionadosSelecaoMultipla(
    const MatrizLista& matriz, const std::vector<int>& selecionadas) {
    ColecaoDemonstrativosLista r;
    // The order of the selection is kept, and numbers outside the matrix are skipped. A number
    // given twice adds two separate rows.
    for (int linha : selecionadas)
        if (linha > 0 && linha <= matriz.linhas()) r.Add(linhaDaMatriz(matriz, linha));
    return r;
}

ColecaoDemonstrativosLista S_FormLista::armazenaDemonstrativoCorrente(const Demonstrativo* aberto,
                                                                      const std::string& versaoVUZ,
                                                                      const std::string& versaoCompilacao) {
    return protegido("S_FormLista - armazenaDemonstrativoCorrente", ColecaoDemonstrativosLista{}, [&] {
        ColecaoDemonstrativosLista r;
        // Without an open statement, or with one that has no profile, the result is an empty
        // collection.
        if (!aberto || !aberto->Perfil()) return r;
        auto linha = std::make_shared<V_DemonstrativoLista>();
        linha->CNPJ(aberto->CNPJ());
        linha->Periodicidade(aberto->Periodicidade());
        linha->MesAno(aberto->MesAno());
        linha->NomeEmpresarial(aberto->NomeEmpresarial());
        linha->SituacaoEspecial(aberto->SituacaoEspecial());
        linha->DataSituacaoEspecial(aberto->DataSituacaoEspecial());
        linha->Tipo(aberto->Tipo());
        // The open statement's own file name goes where a list row holds its storage file.
        // Transmitido is not set, as in rows built from a selection.
        linha->NomeArquivoArmazenamento(aberto->nomeArquivo());
        linha->Desenquadramento(aberto->Desenquadramento());
        linha->DataDesenquadramento(aberto->DataDesenquadramento());
        // Both versions come from the caller; the rest of the row is read from the statement.
        linha->versaoVUZ(versaoVUZ);
        linha->VersaoCompilacao(versaoCompilacao);
        r.Add(linha);
        return r;
    });
}

}  // namespace zezav
