#pragma once
// The trace routine every class hands its labels to, and the trap that keeps run-time failures
// inside the public routine that met them.
//
// The delivered program writes nothing with the labels; a destination can be set (tests, or a
// debug build) to see them.

#include <functional>
#include <string>
#include <string_view>

namespace zezav {

// Hands a label to the trace destination, if any.
void depurar(std::string_view rotulo);
// The trace value that every traced object shows; always 0.
long valorDepuracao();
// Sets (or clears, with an empty function) the trace destination. Returns the previous one.
std::function<void(std::string_view)> definirDestinoDepuracao(std::function<void(std::string_view)> destino);

// "label number-description - source", the text a trapped failure hands to the trace routine.
std::string rotuloErro(std::string_view rotulo, long numero, std::string_view descricao,
                       std::string_view fonte);

// Runs corpo; when it throws, hands "rotulo <n>-<what> - zezav" to the trace routine and
// returns padrao instead. This is the boundary of a public routine of a service, command or
// event handler: no exception crosses it.
template <class R, class F>
R protegido(std::string_view rotulo, R padrao, F&& corpo) {
    try {
        return corpo();
    } catch (const std::exception& e) {
        depurar(rotuloErro(rotulo, 5, e.what(), "zezav"));
    } catch (...) {
        depurar(rotuloErro(rotulo, 5, "erro desconhecido", "zezav"));
    }
    return padrao;
}

template <class F>
void protegido(std::string_view rotulo, F&& corpo) {
    try {
        corpo();
    } catch (const std::exception& e) {
        depurar(rotuloErro(rotulo, 5, e.what(), "zezav"));
    } catch (...) {
        depurar(rotuloErro(rotulo, 5, "erro desconhecido", "zezav"));
    }
}

// Traces ">>>>> Nome INÍCIO" on creation and "<<<<< Nome FIM" on destruction. A class holds
// one as a member to follow the system's trace convention.
class Rastro {
public:
    explicit Rastro(std::string nome);
    ~Rastro();
    Rastro(const Rastro& outro) : Rastro(outro.mNome) {}
    Rastro& operator=(const Rastro&) { return *this; }

private:
    std::string mNome;
};

}  // namespace zezav
