/*
 * Checks the legal nature code typed in a field against the month of the return and builds the
 * tree from which a code can be picked. While the user types, alterar updates the caption and
 * remembers the last code valid in that month; validar later refuses a bad code and offers the
 * remembered one back. The tree functions work apart from that state, on the collection and the
 * nodes alone.
 */
#include "sheets/identification/CampoNaturezaJuridica.h"

#include <map>

#include "core/Depuracao.h"
#include "core/S_Form.h"
#include "core/Texto.h"
#include "reference/S_CNPJ.h"

namespace zezav {

CampoNaturezaJuridica::CampoNaturezaJuridica(Busca busca, long anoMesApuracao)
    : mBusca(std::move(busca)), mAnoMes(anoMesApuracao) {}

// An empty answer means that the nature is valid in the month. The start is tested first, so the
// second message is left for a validity that has ended.
std::string CampoNaturezaJuridica::recusaNoMes(const NaturezaJuridica& natureza) const {
    const Validade v = natureza.validade();
    if (mAnoMes < v.inicio()) return std::string(cMSG_NATUREZA_INICIO_VIGENCIA);
    if (!v.valeEm(mAnoMes)) return std::string(cMSG_NATUREZA_FIM_VIGENCIA);
    return {};
}

CampoNaturezaJuridica::Descricao CampoNaturezaJuridica::alterar(std::string_view valor) {
    Descricao d;
    const int preenchidos = S_Form::quantidadeCaracteresPreenchidos(valor);
    if (preenchidos == 0) {
        d.alteraLegenda = true;
        mAtual.reset();
        return d;
    }
    // A partly typed code leaves the caption and the remembered code as they are.
    if (preenchidos != S_CNPJ::TamanhoCodigoNaturezaJuridica) return d;
    d.alteraLegenda = true;
    auto natureza = mBusca ? mBusca(aparar(valor)) : nullptr;
    if (!natureza) return d;
    d.legenda = cortarCaracteres(natureza->Descricao(), cTAMANHO_DESCRICAO_NATUREZA);
    d.alteraDica = true;
    d.dica = natureza->Descricao();
    // A nature outside its validity still shows its description but is not remembered, so validar
    // never restores a code that it would refuse.
    if (recusaNoMes(*natureza).empty()) mAtual = std::move(natureza);
    return d;
}

CampoNaturezaJuridica::Validacao CampoNaturezaJuridica::validar(std::string_view valor) const {
    Validacao v;
    // An empty field is accepted; it is not treated as an unknown code.
    if (!S_Form::campoPreenchido(valor)) return v;
    std::shared_ptr<NaturezaJuridica> natureza;
    if (S_Form::campoTotalmentePreenchido(valor, S_CNPJ::TamanhoCodigoNaturezaJuridica) && mBusca)
        natureza = mBusca(aparar(valor));
    v.mensagem = natureza ? recusaNoMes(*natureza) : std::string(cMSG_NATUREZA_INEXISTENTE);
    if (v.mensagem.empty()) return v;
    v.aceito = false;
    v.restaurado = mAtual ? mAtual->codigo() : std::string();
    return v;
}

std::vector<NoNaturezaJuridica> montarArvoreNaturezaJuridica(const ColecaoNaturezas& naturezas) {
    std::vector<NoNaturezaJuridica> nos;
    std::map<std::string, std::size_t> porChave;
    // Groups made before their row came, whose title the row still gives.
    std::map<std::string, bool> provisorios;
    // Returns an index and not a pointer, because a later push_back may move the nodes.
    auto grupo = [&](const std::string& codigoGrupo) -> std::size_t {
        const std::string chave = "NJ" + codigoGrupo;
        auto it = porChave.find(chave);
        if (it != porChave.end()) return it->second;
        nos.push_back({chave, "GRUPO " + codigoGrupo, "", true});
        provisorios[chave] = true;
        return porChave[chave] = nos.size() - 1;
    };
    for (int i = 1; i <= naturezas.Count(); ++i) {
        const auto& n = naturezas.Item(i);
        if (!n) continue;
        if (n->codigo() == "0000") {
            const std::string chave = "NJ" + n->Grupo();
            auto it = porChave.find(chave);
            if (it == porChave.end()) {
                nos.push_back({chave, n->Descricao(), "", true});
                porChave[chave] = nos.size() - 1;
            } else if (provisorios[chave]) {
                // If an item of group "2" comes before its "0000" row, the node is first called
                // "GRUPO 2" and gets its real title here, keeping its place and its children.
                nos[it->second].texto = n->Descricao();
                provisorios[chave] = false;
            } else {
                depurar("FrmFicha02 - carregarArvoreNaturezaJuridica - chave repetida " + chave);
            }
            continue;
        }
        const std::string chave = "NJIT" + n->codigo();
        if (porChave.count(chave)) {
            depurar("FrmFicha02 - carregarArvoreNaturezaJuridica - chave repetida " + chave);
            continue;
        }
        // The group is found or created before the item is added, so a parent always precedes its
        // children in the result.
        const std::string pai = nos[grupo(n->Grupo())].chave;
        nos.push_back({chave, n->codigo() + " - " + n->Descricao(), pai, false});
        porChave[chave] = nos.size() - 1;
    }
    return nos;
}

std::string codigoDoNo(const NoNaturezaJuridica& no) {
    // Relies on the item text starting with the code, as montarArvoreNaturezaJuridica writes it.
    return no.grupo ? std::string() : cortarCaracteres(no.texto, S_CNPJ::TamanhoCodigoNaturezaJuridica);
}

AcaoBotaoNatureza acaoBotaoNatureza(const NoNaturezaJuridica* selecionado, std::string_view valorCampo) {
    if (!selecionado || selecionado->grupo) return AcaoBotaoNatureza::Nada;
    if (!S_Form::campoPreenchido(valorCampo)) return AcaoBotaoNatureza::UsarSelecionado;
    // A filled field is not overwritten: a different selection only collapses the tree, and the
    // same code does nothing.
    return codigoDoNo(*selecionado) != valorCampo ? AcaoBotaoNatureza::RecolherArvore : AcaoBotaoNatureza::Nada;
}

}  // namespace zezav
