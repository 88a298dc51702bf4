// The real loader of the transmission library.
#include <dlfcn.h>

#include "core/ITransmissaoZivuda.h"

namespace zezav {

namespace {

// Owns the library handle together with the function found in it, because the function's address
// is valid only while the library stays loaded. Copying is deleted since two owners would close
// the same handle twice.
class BibliotecaDl final : public IBibliotecaTransmissao {
public:
    BibliotecaDl(void* alca, FuncaoEnviarDeclaracaoEx funcao) : mAlca(alca), mFuncao(funcao) {}
    ~BibliotecaDl() override { ::dlclose(mAlca); }
    BibliotecaDl(const BibliotecaDl&) = delete;
    BibliotecaDl& operator=(const BibliotecaDl&) = delete;

    std::int32_t EnviarDeclaracaoEx(std::int32_t hwnd, const char* caminho, std::int32_t certificacao, char* mensagem,
                                    char* complemento) override {
        return mFuncao(hwnd, caminho, certificacao, mensagem, complemento);
    }

private:
    void* mAlca;
    FuncaoEnviarDeclaracaoEx mFuncao;
};

// dlerror hands over the pending message and clears it, so it is called once and its text copied.
// The given default serves when nothing is pending.
std::string erroDl(const std::string& padrao) {
    const char* e = ::dlerror();
    return e ? std::string(e) : padrao;
}

}  // namespace

std::unique_ptr<IBibliotecaTransmissao> CarregadorBibliotecaDl::carregar(const std::string& caminhoAbsoluto,
                                                                         std::string& erro) {
    // A name without a separator would send dlopen through the search path.
    if (caminhoAbsoluto.empty() || caminhoAbsoluto.front() != '/') {
        erro = "caminho não absoluto: " + caminhoAbsoluto;
        return nullptr;
    }
    ::dlerror();
    // RTLD_NOW resolves the library's functions here, so a missing dependency fails the load
    // instead of a later call. RTLD_LOCAL keeps its symbols from serving libraries loaded
    // afterwards.
    void* alca = ::dlopen(caminhoAbsoluto.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!alca) {
        erro = erroDl("não foi possível carregar " + caminhoAbsoluto);
        return nullptr;
    }
    ::dlerror();
    void* simbolo = ::dlsym(alca, "EnviarDeclaracaoEx");
    if (!simbolo) {
        // The message is taken before dlclose, which may replace it.
        erro = erroDl("função EnviarDeclaracaoEx ausente");
        ::dlclose(alca);
        return nullptr;
    }
    return std::make_unique<BibliotecaDl>(alca, reinterpret_cast<FuncaoEnviarDeclaracaoEx>(simbolo));
}

}  // namespace zezav
