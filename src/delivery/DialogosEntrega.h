#pragma once
// The windows of the delivery commands (verify, write for delivery, transmit, print receipts), as
// the commands see them. The desktop's are in delivery/ui; tests use scripted ones. The drive
// dialog is the shell's (VUZ::Dialogos()).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Colecao.h"
#include "statement/V_DemonstrativoLista.h"

namespace zezav {

class A_GravarDemonstrativoEntregaZOV;
class Demonstrativo;
class E_ListaPendencias;
class IJanelaProgresso;

// The small window a verification runs behind: shown modally, it paints, then (200 ms later)
// runs the operation with its progress bar, and closes when the operation closes it or returns.
class IJanelaVerificandoPendencias {
public:
    virtual ~IJanelaVerificandoPendencias() = default;
    virtual void exibir(std::function<void(IJanelaProgresso&)> operacao) = 0;
};

// "Relação de Pendências": the statement's key, the counts and the items in their fixed order,
// with "&Imprimir" and "&Fechar". Shown modally; the list and the statement are only read.
class IJanelaRelacaoPendencias {
public:
    virtual ~IJanelaRelacaoPendencias() = default;
    virtual void exibir(const Demonstrativo& demonstrativo, std::shared_ptr<const E_ListaPendencias> lista) = 0;
};

// The stored statements for writing (Ctrl+G): sorted, several rows selectable, "&Todos"; each
// "&Ok" hands the selection, in the order it was made, to acao.gravarSelecionados and the list
// stays open until "&Cancelar".
class IDialogoGravarEntrega {
public:
    virtual ~IDialogoGravarEntrega() = default;
    virtual void exibir(const ColecaoDemonstrativosLista& lista, A_GravarDemonstrativoEntregaZOV& acao) = 0;
};

// The verify-before-writing dialog: goes through the statements one by one (SequenciaConfirmaGravar).
class IDialogoConfirmaGravar {
public:
    virtual ~IDialogoConfirmaGravar() = default;
    virtual void exibir(const ColecaoDemonstrativosLista& selecionados, A_GravarDemonstrativoEntregaZOV& acao) = 0;
};

// What the owning action of the delivery-file list uses of it.
class IFormGravados {
public:
    virtual ~IFormGravados() = default;
    // "Certificação Digital" ticked.
    virtual bool certificado() const = 0;
    // The window's handle for the transmission library (0 when there is none).
    virtual std::int32_t janela() const = 0;
    // Shows "Sim" in the "Transmitido" cell of the row of that delivery file.
    virtual void marcarTransmitido(const std::string& caminho) = 0;
    // "&Ok", "&Todos", "&Cancelar" and "&Ajuda" together.
    virtual void habilitarBotoes(bool habilitados) = 0;
    // Closes the list.
    virtual void ocultar() = 0;
};

// The owning action of the delivery-file list: transmission or receipt printing.
class IOperacaoGravados {
public:
    virtual ~IOperacaoGravados() = default;
    // True for receipt printing: transmitted files first, help topic 23.
    virtual bool impressaoRecibo() const = 0;
    // Runs over the delivery files selected at "&Ok", in the order of selection.
    virtual void executaOperacao(const Colecao<std::string>& caminhos, IFormGravados& form) = 0;
};

// The list of written delivery files with their "Transmitido" column.
class IDialogoSelecionarGravados {
public:
    struct Configuracao {
        std::string titulo;
        std::string instrucao;
        bool certificado = false;  // "Certificação Digital" shown (and ticked)
    };
    virtual ~IDialogoSelecionarGravados() = default;
    virtual void exibir(const Configuracao& configuracao, const ColecaoDemonstrativosLista& lista,
                        IOperacaoGravados& acao) = 0;
};

class IFabricaDialogosEntrega {
public:
    virtual ~IFabricaDialogosEntrega() = default;
    virtual std::unique_ptr<IJanelaVerificandoPendencias> criarVerificandoPendencias() = 0;
    virtual std::unique_ptr<IJanelaRelacaoPendencias> criarRelacaoPendencias() = 0;
    virtual std::unique_ptr<IDialogoGravarEntrega> criarGravarEntrega() = 0;
    virtual std::unique_ptr<IDialogoConfirmaGravar> criarConfirmaGravar() = 0;
    virtual std::unique_ptr<IDialogoSelecionarGravados> criarSelecionarGravados() = 0;
    // The drives the write dialog offers: the program's drive, then the removable volumes.
    virtual std::vector<std::string> unidades();
};

}  // namespace zezav
