#pragma once
// A configuration folder of the transmission program for tests: set as XDG_CONFIG_HOME while
// the object lives, with the INI and the installation folder the test writes, in a temporary
// folder of its own (the program folder is left as it is).

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <random>
#include <system_error>

namespace zezav::teste {

class ConfiguracaoZivuda {
public:
    ConfiguracaoZivuda() {
        if (const char* v = std::getenv("XDG_CONFIG_HOME")) mAnterior = v;
        std::random_device rd;
        mRaiz = std::filesystem::temp_directory_path() / ("zezav-zivuda-" + std::to_string(rd()) + std::to_string(rd()));
        mPasta = mRaiz / "config";
        std::filesystem::create_directories(mPasta);
        mInstalacao = mRaiz / "zivuda instalado";
        std::filesystem::create_directories(mInstalacao);
        ::setenv("XDG_CONFIG_HOME", mPasta.c_str(), 1);
    }
    ~ConfiguracaoZivuda() {
        if (mAnterior) ::setenv("XDG_CONFIG_HOME", mAnterior->c_str(), 1);
        else ::unsetenv("XDG_CONFIG_HOME");
        std::error_code ec;
        std::filesystem::remove_all(mRaiz, ec);
    }
    ConfiguracaoZivuda(const ConfiguracaoZivuda&) = delete;
    ConfiguracaoZivuda& operator=(const ConfiguracaoZivuda&) = delete;

    void ini(const std::string& texto) { std::ofstream(mPasta / "zivuda.ini", std::ios::binary) << texto; }
    // An installation of an accepted version in the installation folder.
    void instalado() { ini("[Zivuda]\r\nPath=" + mInstalacao.string() + "\r\nVersao=200901\r\n"); }
    void biblioteca(const std::string& nome = "ZARORA21.DLL") { std::ofstream(mInstalacao / nome) << "x"; }
    const std::filesystem::path& instalacao() const { return mInstalacao; }

private:
    std::optional<std::string> mAnterior;
    std::filesystem::path mRaiz, mPasta, mInstalacao;
};

}  // namespace zezav::teste
