#pragma once
// The vocabulary of commands and the one door every command goes through.
//
// Every menu item, toolbar button and button-menu entry of the main window stands for an action
// code below. executa builds the command of a code (F_Acao), wraps it in the application
// object's command context and keeps the menu headings and toolbar buttons disabled while it
// runs; habilita sets the menus and buttons from two facts, whether a statement is open and
// whether any stored statement exists.
//
// The one MenuOpcoes belongs to the application object (VUZ::Menu()). Sheet forms reach it to
// lock the main window around the edit of a list record (desabilita, then habilita) and to run
// a command from one of their own buttons (solicita: queued, so the form is not closed under its
// own handler).

#include <cstdint>
#include <exception>
#include <vector>

#include "core/Depuracao.h"

namespace zezav {

class VUZ;
struct ComandoJanela;

class MenuOpcoes {
public:
    explicit MenuOpcoes(VUZ& vuz) : mVUZ(vuz) {}
    MenuOpcoes(const MenuOpcoes&) = delete;
    MenuOpcoes& operator=(const MenuOpcoes&) = delete;

    // Sets the enabled state of the menus and toolbar buttons from the current state. Traps its
    // own failures (shown in a box in every build).
    void habilita();
    // Disables the three menu headings and every toolbar button; the items under the headings
    // keep their state.
    void desabilita();
    // Runs the command of the code now, in eight steps: build the command; save the context when
    // it asks; disable the menus; run it; restore the context when it asks (read after it ran);
    // enable the menus by state; forget the context when it saved one; release the command.
    // The last three steps run also when the command fails, and a code without a command does
    // nothing. Calls may nest (a command runs another): there is one context slot, so the inner
    // call's context replaces the outer one. novoDemonstrativo is not used.
    void executa(std::int16_t NomeAcao, bool novoDemonstrativo = false);
    // Runs the command of the code once the current event handler has returned: what a sheet
    // form calls, since the command may close the form.
    void solicita(std::int16_t NomeAcao);
    // What a menu item, toolbar button or button-menu entry of the main window does (its row of
    // the window's command table): the help rows open the help; the others commit the field
    // being edited first when their row says so and a statement is open, ask the import or
    // help-update question where the row calls for it, and run their code.
    void acionar(const ComandoJanela& comando);
    // True while a command runs (nested calls included).
    bool executando() const { return mProfundidade > 0; }

    // One governed element and the state habilita gives it.
    struct ItemEstado {
        enum Tipo { Menu, Botao } tipo;
        std::int16_t codigo;  // action code of a menu item, index of a toolbar button
        bool habilitado;
        bool operator==(const ItemEstado&) const = default;
    };
    // Every element habilita sets, in its order, for the two facts and the number of toolbar
    // buttons. A pure function of its arguments.
    static std::vector<ItemEstado> estadoMenus(bool aberto, bool armazenado, int quantidadeBotoes = 14);

    // Action codes.
    static constexpr std::int16_t cABRIR_DEMONSTRATIVO = 3;
    static constexpr std::int16_t cFECHAR_DEMONSTRATIVO = 4;
    static constexpr std::int16_t cEXCLUIR_DEMONSTRATIVO = -1;
    static constexpr std::int16_t cVERIFICAR_PENDENCIAS_DEMONSTRATIVO = 5;
    static constexpr std::int16_t cGRAVAR_DEMONSTRATIVO_PARA_ENTREGA = 6;
    static constexpr std::int16_t cGRAVAR_DEMONSTRATIVO_CORRENTE = 100;
    static constexpr std::int16_t cIMPRIMIR_DEMONSTRATIVO = 8;
    static constexpr std::int16_t cIMPRIMIR_FICHA_CORRENTE_DEMONSTRATIVO = -11;
    static constexpr std::int16_t cIMPRIMIR_DEMONSTRATIVO_CORRENTE = -12;
    static constexpr std::int16_t cIMPRIMIR_DEMONSTRATIVO_CORRENTE_FICHAS_PREENCHIDAS = -16;
    static constexpr std::int16_t cGRAVAR_COPIA_SEGURANCA = -2;
    static constexpr std::int16_t cRECUPERAR_DADOS_CADASTRAIS = -3;
    static constexpr std::int16_t cRECUPERAR_DADOS_CADASTRAIS_NOVO = -33;
    static constexpr std::int16_t cDEMONSTRATIVO = -4;
    static constexpr std::int16_t cUTILITARIOS = -5;
    static constexpr std::int16_t cAJUDA = -6;
    static constexpr std::int16_t cNOVO_DEMONSTRATIVO = 2;
    static constexpr std::int16_t cTRANSMITIR_DEMONSTRATIVO = 10;
    static constexpr std::int16_t cIMPRIMIR_RECIBO = -9;
    static constexpr std::int16_t cRESTAURAR_COPIA_SEGURANCA = -10;
    static constexpr std::int16_t cSAIR = 14;
    static constexpr std::int16_t cAJUDA_CONTEUDO = 12;
    static constexpr std::int16_t cSOBRE_VUZ = -13;
    static constexpr std::int16_t cSOBRE_TAB = 201;
    static constexpr std::int16_t cACESSO_SITE_ZOV_INTERNET = -14;
    static constexpr std::int16_t cCONFIGURAR_IMPRESSAO = -15;
    static constexpr std::int16_t cATUALIZAR_TABELAS = 200;
    static constexpr std::int16_t cATUALIZAR_AJUDA = 300;
    static constexpr std::int16_t cIMPORTAR_DEMONSTRATIVO = 400;

private:
    // Shows and traces a failure of a menu routine (every build).
    void relatarFalha(const char* rotina, const std::exception* erro);
    // Runs a menu routine on the main window (nothing without one, or once the program ends),
    // trapping its failure.
    template <class F>
    void naJanela(const char* rotina, F&& corpo);

    Rastro mRastro{"MenuOpcoes"};
    VUZ& mVUZ;
    int mProfundidade = 0;
};

}  // namespace zezav
