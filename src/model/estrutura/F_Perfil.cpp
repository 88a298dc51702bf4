/*
 * Turns a statement's key into a profile in two lookups: the classification codes pick a row of
 * one table, and that row's number picks a group of sheet entries in the other. Entries are
 * filtered by option requirement and validity period before the sheet service is asked for a
 * sheet. Number parsing throws, and the guarded call in construirPerfilPorChave turns that into a
 * null profile. A flag separates a search without a match, which warns the user, from a failure,
 * which does not.
 */
#include "model/estrutura/F_Perfil.h"

#include <charconv>
#include <stdexcept>

#include "core/ICaixaMensagem.h"
#include "core/S_Mensagem.h"
#include "core/TabelaXml.h"
#include "core/Texto.h"
#include "model/estrutura/Inteiro16.h"
#include "model/estrutura/S_Ficha.h"

namespace zezav {

namespace {

// Reads requirement numbers as well as year-months. from_chars stops at the first character it
// cannot use, so the end pointer is checked too: "200401x" throws instead of reading as 200401.
long inteiro(std::string_view texto) {
    texto = aparar(texto);
    long v = 0;
    auto [p, ec] = std::from_chars(texto.data(), texto.data() + texto.size(), v);
    if (texto.empty() || ec != std::errc{} || p != texto.data() + texto.size())
        throw std::invalid_argument("ano-mês inválido: \"" + std::string(texto) + "\"");
    return v;
}

// Passes a table row through the same writers as the statement's key, so "01" in the table equals
// "1" in the key. The option flags and AnoMes stay empty, so only ChavePerfil() of the result is
// usable.
PerfilChave construirChavePerfil(const LinhaTabela& linha) {
    PerfilChave c;
    c.TipoContribuinte(linha.atributo("TipoContribuinte"));
    c.TipoEntidade(linha.atributo("TipoEntidade"));
    c.Regime(linha.atributo("Regime"));
    c.RegimeApuracaoCreditosImportacao(linha.atributo("RegimeApuracaoCreditosImportacao"));
    return c;
}

// Captions of the summary sheets by incidence regime: 1 non-cumulative only, 2 both regimes.
struct Titulos {
    const char* treeView;
    const char* tela;
    const char* impressora;
};

// Replaces the three captions together or not at all. Any sheet number other than 15B is taken as
// Cofins, so the caller must pass only 15B or 25B.
void atribuirTitulosResumo(Ficha& ficha, const std::string& regime) {
    static const Titulos pis2{"Resumo – PIS/Pasep – Regimes Não-Cumulativo e Cumulativo – F15B",
                              "Ficha 15B – Resumo – Contribuição para o PIS/Pasep\r\nRegimes Não–Cumulativo e Cumulativo",
                              "Ficha 15B – Resumo – Contribuição para o PIS/Pasep##Regimes Não–Cumulativo e Cumulativo"};
    static const Titulos pis1{"Resumo – PIS/Pasep – Regime Não-Cumulativo – F15B",
                              "Ficha 15B – Resumo – Contribuição para o PIS/Pasep\r\nRegime Não–Cumulativo",
                              "Ficha 15B – Resumo – Contribuição para o PIS/Pasep##Regime Não–Cumulativo"};
    static const Titulos cofins2{"Resumo – Cofins – Regimes Não-Cumulativo e Cumulativo – F25B",
                                 "Ficha 25B – Resumo – Cofins\r\nRegimes Não–Cumulativo e Cumulativo",
                                 "Ficha 25B – Resumo – Cofins##Regimes Não–Cumulativo e Cumulativo"};
    static const Titulos cofins1{"Resumo – Cofins – Regime Não-Cumulativo – F25B",
                                 "Ficha 25B – Resumo – Cofins\r\nRegime Não–Cumulativo",
                                 "Ficha 25B – Resumo – Cofins##Regime Não–Cumulativo"};
    const bool pis = ficha.Numero() == S_Ficha::cResumoPisNaoCumulativo;
    const Titulos* t = nullptr;
    if (regime == "2") t = pis ? &pis2 : &cofins2;
    else if (regime == "1") t = pis ? &pis1 : &cofins1;
    if (!t) return;  // cumulative (3) or anything else: the table's captions stay
    ficha.TreeView(t->treeView);
    ficha.Tela(t->tela);
    ficha.Impressora(t->impressora);
}

}  // namespace

bool F_Perfil::verificarRequisitoFicha(std::string_view requisito, const PerfilChave& chave) {
    if (requisito == "0") return true;
    long n = inteiro(requisito);
    std::string flags = chave.ChaveRequisitos();
    // A position outside the nine flags names no option and is never met.
    if (n < 1 || n > static_cast<long>(flags.size())) return false;
    // Positions count from 1: with flags "120000000", requirement "1" holds, while "2" reads '2'
    // and fails, since only '1' means yes.
    return flags[n - 1] == '1';
}

// Year-months order correctly as whole numbers because the year leads: 200312 < 200401. Both
// values are parsed before the operator is examined, so a malformed one throws even with an
// unknown operator.
bool F_Perfil::compararAnoMes(std::string_view anoMes, char operador, std::string_view valor) {
    long a = inteiro(anoMes);
    long v = inteiro(valor);
    switch (operador) {
        case '>': return a > v;
        case '<': return a < v;
        case '=': return a == v;
        default: return false;
    }
}

// Groups combine with AND: ">200312<200501" holds for 200406 but not for 200501, which fails the
// second group. Dividing the length by 7 drops a trailing partial group, so 13 characters give one
// group.
bool F_Perfil::verificarVigenciaFicha(std::string_view anoMesVigencia, const PerfilChave& chave) {
    bool vale = true;
    // Only complete groups count; every group is tested.
    for (std::size_t i = 0; i + 1 <= anoMesVigencia.size() / 7; ++i) {
        auto grupo = anoMesVigencia.substr(7 * i, 7);
        if (!compararAnoMes(chave.AnoMes(), grupo[0], grupo.substr(1, 6))) vale = false;
    }
    return vale;
}

std::unique_ptr<Perfil> F_Perfil::construirPerfilPorChave(const PerfilChave& chave) const {
    bool semPerfil = false;
    auto perfil = protegido<std::unique_ptr<Perfil>>("F_Perfil - construirPerfilPorChave", nullptr,
                                                     [&]() -> std::unique_ptr<Perfil> {
        if (!mServicoFicha) {
            depurar("F_Perfil - construirPerfilPorChave - sem serviço de fichas");
            return nullptr;
        }
        DocumentoTabela perfis, perfisFichas;
        if (!perfis.carregar(lerTextoTabela(mXMLPerfis))) return nullptr;
        if (!perfisFichas.carregar(lerTextoTabela(mXMLPerfisFichas))) return nullptr;
        const std::string procurada = chave.ChavePerfil();
        for (const auto& linha : perfis.linhas()) {
            // A row with a non-numeric code throws and ends the search, even if a later row would
            // match.
            if (construirChavePerfil(linha).ChavePerfil() != procurada) continue;
            auto p = std::make_unique<Perfil>();
            p->Numero(linha.atributo("Numero"));
            // The statement's own key is stored, not the row's, which carries no flags or period.
            p->adicionarChave(chave);
            // adicionarFichasPerfil: only the first element of the profile's number is used.
            for (const auto& grupo : perfisFichas.linhas()) {
                // Profile numbers compare as text here, so "1" and "01" differ, unlike the
                // classification codes.
                if (grupo.atributo("Numero") != p->Numero()) continue;
                for (auto no : grupo.no().children()) {
                    if (no.type() != pugi::node_element) continue;
                    LinhaTabela entrada(no);
                    const std::string numero = entrada.atributo("Numero");
                    const std::string requisito = entrada.atributo("Requisito");
                    const std::string vigencia = entrada.atributo("AnoMesVigencia");
                    if (requisito != "0") {
                        if (!verificarRequisitoFicha(requisito, chave)) continue;
                        if (!verificarVigenciaFicha(vigencia, chave)) continue;
                        if (auto f = mServicoFicha->ObterNovaFichaPorNumero(numero)) p->adicionarFicha(std::move(f));
                    } else {
                        if (!verificarVigenciaFicha(vigencia, chave)) continue;
                        auto f = mServicoFicha->ObterNovaFichaPorNumero(numero);
                        if (!f) continue;
                        // Only entries with requirement "0" are retitled. The sheet is a fresh
                        // one, so the catalogue's template keeps its captions.
                        if (f->Numero() == S_Ficha::cResumoPisNaoCumulativo ||
                            f->Numero() == S_Ficha::cResumoCofinsNaoCumulativo)
                            atribuirTitulosResumo(*f, chave.Regime());
                        p->adicionarFicha(std::move(f));
                    }
                }
                // Later groups with the same number are ignored.
                break;
            }
            return p;
        }
        // Reached only when both tables loaded and no row matched; the earlier null returns and
        // exceptions leave the flag false.
        semPerfil = true;
        return nullptr;
    });
    if (semPerfil) {
        if (mServicoMensagem)
            protegido("F_Perfil - construirPerfilPorChave", [&] {
                mServicoMensagem->exibeMensagemErro(std::string(cMENSAGEM_SEM_PERFIL), Botao::cOK_APENAS,
                                                    std::string(cTITULO_SEM_PERFIL));
            });
        else
            depurar("F_Perfil - construirPerfilPorChave - sem perfil para " + chave.ChavePerfil());
    }
    return perfil;
}

}  // namespace zezav
