#!/usr/bin/env python3
"""Cases of the layer-order check, each one file with one include in a small source tree."""

import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import verificar_camadas  # noqa: E402

CMAKE = """
set(ZEZAV_PASTAS
  core model   # a comment inside the list
  sheets sheets/columns printing)
"""

# (file, the include line, the reason expected or None when the include is allowed)
CASOS = [
    ("model/a/X.cpp", '#include "core/Y.h"', None),
    ("model/a/X.cpp", '#include "model/b/Y.h"', None),
    ("core/X.cpp", '#include "model/Y.h"', "model está acima de core"),
    ("sheets/X.h", '#include "sheets/columns/Y.h"', "sheets/columns está acima de sheets"),
    ("sheets/columns/X.h", '#include "sheets/Y.h"', None),
    ("printing/X.cpp", '#include "app/Y.h"', "app está acima de printing"),
    ("printing/ui/X.cpp", '#include "core/ui/Y.h"', None),
    ("printing/ui/X.cpp", '#include "printing/Y.h"', None),
    ("printing/ui/X.cpp", "#include <QWidget>", None),
    ("printing/X.cpp", '#include "printing/ui/Y.h"', "arquivo de lógica inclui uma pasta ui/"),
    ("printing/X.cpp", '#include "core/ui/Y.h"', "arquivo de lógica inclui uma pasta ui/"),
    ("core/ui/X.cpp", '#include "printing/ui/Y.h"', "printing está acima de core"),
    ("model/X.cpp", "#include <QString>", "cabeçalho do Qt fora de uma pasta ui/"),
    ("model/X.cpp", "  #  include <QtCore/QObject>", "cabeçalho do Qt fora de uma pasta ui/"),
    ("model/X.cpp", "#include <string>", None),
    ("model/X.cpp", '#include "pugixml.hpp"', "inclusão fora de toda camada"),
    ("app/main.cpp", '#include "printing/ui/Y.h"', None),
    ("app/X.cpp", "#include <QMainWindow>", None),
    ("outra/X.cpp", "", "arquivo fora de toda camada"),
]


class OrdemDasCamadas(unittest.TestCase):
    def test_casos(self):
        for arquivo, inclusao, motivo in CASOS:
            with self.subTest(arquivo=arquivo, inclusao=inclusao), tempfile.TemporaryDirectory() as d:
                raiz = Path(d)
                (raiz / "CMakeLists.txt").write_text(CMAKE, encoding="utf-8")
                fonte = raiz / "src" / arquivo
                fonte.parent.mkdir(parents=True)
                fonte.write_text("// a file\n" + inclusao + "\n", encoding="utf-8")
                problemas = verificar_camadas.verificar(raiz)
                if motivo is None:
                    self.assertEqual(problemas, [])
                else:
                    self.assertEqual([p[3] for p in problemas], [motivo])
                    if inclusao:
                        self.assertEqual(problemas[0][1], 2)

    def test_lista_de_pastas_ausente(self):
        with tempfile.TemporaryDirectory() as d:
            (Path(d) / "CMakeLists.txt").write_text("project(x)\n", encoding="utf-8")
            with self.assertRaises(ValueError):
                verificar_camadas.verificar(d)


if __name__ == "__main__":
    unittest.main()
