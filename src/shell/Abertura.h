#pragma once
// The opening screen without its window: the emblem's contraction and the notice's year.

#include <string>
#include <string_view>

namespace zezav {

// The emblem shrinks about its centre, 10 twips narrower and lower each step, until it is 10
// twips wide. It is wider than tall, so its height reaches zero first and stays there while the
// width goes on.
class ContracaoEmblema {
public:
    struct Retangulo {
        int esquerda, topo, largura, altura;  // twips
    };
    static constexpr Retangulo cEMBLEMA{630, 360, 1260, 1110};
    static constexpr int cLARGURA_FINAL = 10;

    explicit ContracaoEmblema(Retangulo inicial = cEMBLEMA) : mAtual(inicial) {}
    // One step; false (nothing changes) once the width is down to the final width.
    bool passo();
    const Retangulo& atual() const { return mAtual; }
    int passos() const { return mPassos; }

private:
    Retangulo mAtual;
    int mPassos = 0;
};

// The notice text followed directly by the last four characters of the table date ("dd/mm/yyyy":
// its year); a shorter date is appended whole, an empty one appends nothing.
std::string anoCopyright(std::string_view aviso, std::string_view dataVersao);

}  // namespace zezav
