#pragma once
// A credit form whose record is identified by the credit period cascade: (regime,) origin,
// credit type, year and month, filled by CascataCredito for the form's sheet. Shared by the
// credits of the month, the credits of succeeded companies and the deferral and balance forms.
//
// A choice refills the lists after it (the later choices are gone with them); choosing the
// cumulative regime fills origin and type with the cumulative type's own origin and caption
// (both locked) and the years of its windows. Showing a grid row chooses the row's texts in
// every list; a value the lists do not offer (a stored year past the sheet's last year, a type
// the table no longer has) is shown as an item of its own, so the record keeps it on Alterar.

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reference/S_Credito.h"
#include "sheets/credits/CascataCredito.h"
#include "sheets/credits/QuadroRegistros.h"

namespace zezav {

class S_CNPJ;

// The captions and widths (twips) of the cascade's block of grid columns.
struct ColunasCascata {
    std::string codigo = "CodTipoCredito";
    std::string periodo;
    int regime = 0, origem = 0, tipo = 0, periodoLargura = 0;
};

class QuadroCascata : public QuadroRegistros<E_Credito> {
public:
    const CascataCredito& cascata() const { return mCascata; }

protected:
    QuadroCascata(IControladorLista& controlador, std::string tag, S_Credito& creditos);

    // The first lists of the cascade (regimes, or the origins) at load.
    void preencherListasIniciais();
    void aoEscolher(std::string_view nome) override;
    // The cascade's block of grid columns: (the regime,) the origin, the type's code (hidden),
    // its caption, the year and the month's name (hidden) and the period "AAAA/Mês".
    std::vector<ColunaGrade> colunasCascata(const ColunasCascata& c) const;
    // The block's texts of a record.
    std::vector<std::string> textosCascata(const E_Credito& c) const;
    // A record's grid row: its order, the texts `antes` (a succeeded company's block), the
    // cascade's block and the amounts as the grid shows them.
    std::vector<std::string> linhaCascata(const E_Credito& c, const std::vector<std::string>& antes,
                                          std::initializer_list<std::string> valores) const;
    // Shows the block of a grid row that starts at column `desde`.
    void mostrarCascata(const std::vector<std::string>& linha, std::size_t desde);
    // The succeeded company's block of grid texts (the CNPJ in its mask, the event's id and
    // caption, the event's date DD/MM/AAAA) and its showing in the fields from column `desde` on.
    static std::vector<std::string> textosSucedida(const E_Credito& c);
    void mostrarSucedida(const std::vector<std::string>& linha, std::size_t desde);

    std::shared_ptr<E_Credito> montaRegistro(const CamposEntrada& entrada) const override;
    // The cascade's lists and the cumulative regime's choices.
    bool cumulativo() const;
    // Conditions of the field-state rules of the cascade's fields.
    static CondicaoCampo naoCumulativo();
    static CondicaoCampo periodoCompleto();
    // Origin, type, year and month chosen.
    static CondicaoCampo cascataCompleta();
    // The rows of the origin, type, year and month lists: each opens once the one before has a
    // choice, and is emptied when it locks; none opens in an alteration.
    static std::vector<RegraCampo> regrasCascata();
    // A form's fields: those `antes`, (the regime,) the origin, type, year and month lists, those
    // `depois`.
    static std::vector<DefinicaoCampo> camposCascata(std::vector<DefinicaoCampo> antes,
                                                     std::vector<DefinicaoCampo> depois, bool comRegime = false);
    // The succeeded company's fields (its CNPJ, the event, the event's date), their rows (open
    // while including, each kept as typed), and the events of succession in the event list.
    static std::vector<DefinicaoCampo> camposSucedida();
    static std::vector<RegraCampo> regrasSucedida();
    void preencherEventos(S_CNPJ& cnpj);

    S_Credito& creditos() const { return mCreditos; }

private:
    std::string regime() const;
    long codigoTipo() const;
    void preencherTipos();
    void preencherAnos();
    void preencherMeses();

    S_Credito& mCreditos;
    CascataCredito mCascata;
};

// Shows a stored value in a list: chooses the item with the text (or, without a text and when
// `porDado`, the number); an item the list lacks is added, so the row shows as stored.
void mostrarItem(EstadoCampo& e, std::string_view texto, long dado, bool porDado);

// The field definitions of the cascade's lists.
DefinicaoCampo campoLista(std::string_view nome, std::string rotulo);
DefinicaoCampo campoValor(std::string_view nome, std::string rotulo, bool negativo);
DefinicaoCampo campoMascara(std::string_view nome, std::string rotulo);

}  // namespace zezav
