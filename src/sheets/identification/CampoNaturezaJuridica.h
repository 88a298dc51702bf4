#pragma once
// The legal-nature code of the registration-data form ("02") without a display: the lookup on
// every change with the description it shows, the check on leaving with its message and the
// code it restores, the drop-down tree of the natures of the statement's period as plain data,
// and what the "..." button and a click in the tree do.
//
// A code is accepted only when the legal-nature table holds it valid in the statement's month of
// assessment: the stored-file loader drops any other code, so keeping it would only lose it at
// the next opening. A code not yet valid then is refused with "020046", one no longer valid with
// "020045", one not in the table (or "0000") with "020050".

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "reference/Classificacao.h"

namespace zezav {

inline constexpr std::string_view cMSG_NATUREZA_INEXISTENTE = "020050";
inline constexpr std::string_view cMSG_NATUREZA_FIM_VIGENCIA = "020045";
inline constexpr std::string_view cMSG_NATUREZA_INICIO_VIGENCIA = "020046";
// Characters of the description label; the whole description goes to its tooltip.
inline constexpr std::size_t cTAMANHO_DESCRICAO_NATUREZA = 130;

class CampoNaturezaJuridica {
public:
    // The table's nature of a code (nothing for "0000" or a code it lacks).
    using Busca = std::function<std::shared_ptr<NaturezaJuridica>(std::string_view codigo)>;

    CampoNaturezaJuridica(Busca busca, long anoMesApuracao);

    // What a change of the field's value does to the description label.
    struct Descricao {
        bool alteraLegenda = false;  // the label's caption changes to legenda
        std::string legenda;
        bool alteraDica = false;     // the tooltip changes to dica
        std::string dica;
    };
    // On every change, typed or set by the form: no character but blanks empties the caption
    // and forgets the current nature; four characters look the code up (found: its description,
    // and it becomes the current nature when it is valid in the month; not found: the caption
    // empties); one to three characters change nothing. The tooltip changes only with a found
    // description.
    Descricao alterar(std::string_view valor);

    // The check on leaving.
    struct Validacao {
        bool aceito = true;
        std::string mensagem;     // the message code of a refusal
        std::string restaurado;   // what the field shows again after a refusal
    };
    Validacao validar(std::string_view valor) const;

    // "" when the nature is valid in the month; else the refusal's message code.
    std::string recusaNoMes(const NaturezaJuridica& natureza) const;
    // The current nature: the last one found that is valid in the month (nothing at first).
    const std::shared_ptr<NaturezaJuridica>& atual() const { return mAtual; }
    long anoMesApuracao() const { return mAnoMes; }

private:
    Busca mBusca;
    long mAnoMes;
    std::shared_ptr<NaturezaJuridica> mAtual;
};

// One node of the legal-nature tree.
struct NoNaturezaJuridica {
    std::string chave;  // "NJ" & group for a group, "NJIT" & code for a nature
    std::string texto;  // the group's title, or code " - " description
    std::string pai;    // the group's key; "" for a group
    bool grupo = false;
    bool operator==(const NoNaturezaJuridica&) const = default;
};

// The tree of the natures listed (the period's, in table order): one node per group row at the
// top level and one per nature under its group's node. A nature whose group row is later in the
// list or missing gets its group node when needed (titled "GRUPO " & group until the row comes);
// an entry whose key is already there is skipped (and traced).
std::vector<NoNaturezaJuridica> montarArvoreNaturezaJuridica(const ColecaoNaturezas& naturezas);

// The code a nature node stands for ("" for a group).
std::string codigoDoNo(const NoNaturezaJuridica& no);

// What the "..." button does after showing the tree, from the selected node (nullptr: none) and
// the code field's value.
enum class AcaoBotaoNatureza {
    Nada,            // no node selected, a group selected, or the field already holds its code
    RecolherArvore,  // collapse every node and select the first
    UsarSelecionado  // put the selected node's code into the field and write it
};
AcaoBotaoNatureza acaoBotaoNatureza(const NoNaturezaJuridica* selecionado, std::string_view valorCampo);

}  // namespace zezav
