#!/usr/bin/env python3
"""scripts/check-layers on copies of the tree: the tree as it is passes, and
each kind of breach, made on purpose, fails with a line naming it."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.abspath(sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', '..'))
CHECK = os.path.join(ROOT, 'scripts', 'check-layers')


def append(path, text):
    with open(path, 'a', encoding='utf-8') as f:
        f.write(text)


class CheckLayers(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix='zelvora-layers-')
        shutil.copytree(os.path.join(ROOT, 'src'), os.path.join(self.tmp, 'src'))
        os.makedirs(os.path.join(self.tmp, 'docs'))
        shutil.copy(os.path.join(ROOT, 'docs', 'architecture.md'), os.path.join(self.tmp, 'docs'))
        # a kernel of two toolkits stands in for the real one
        for toolkit, header in (('Low', 'Low_Thing.hxx'), ('High', 'High_Thing.hxx')):
            os.makedirs(os.path.join(self.tmp, 'kernel', toolkit, toolkit))
            append(os.path.join(self.tmp, 'kernel', toolkit, toolkit, header), '#pragma once\n')
        append(os.path.join(self.tmp, 'kernel', 'CMakeLists.txt'), 'add_subdirectory(Low)\nadd_subdirectory(High)\n')
        append(os.path.join(self.tmp, 'kernel', 'High', 'High', 'High_Thing.cxx'), '#include <Low_Thing.hxx>\n')

    def tearDown(self):
        shutil.rmtree(self.tmp)

    def run_check(self):
        done = subprocess.run([sys.executable, CHECK, '--root', self.tmp], capture_output=True, text=True)
        return done.returncode, done.stdout + done.stderr

    def path(self, *parts):
        return os.path.join(self.tmp, *parts)

    def edit_row(self, library, uses, new_uses):
        # Changes what a library of the table may use, whatever its row says it owns.
        doc = self.path('docs', 'architecture.md')
        with open(doc, encoding='utf-8') as f:
            lines = f.read().split('\n')
        start = '| `%s` |' % library
        rows = [i for i, line in enumerate(lines) if line.startswith(start)]
        self.assertEqual(len(rows), 1)
        tail = '| %s |' % uses
        self.assertTrue(lines[rows[0]].endswith(tail))
        lines[rows[0]] = lines[rows[0]][:-len(tail)] + '| %s |' % new_uses
        with open(doc, 'w', encoding='utf-8') as f:
            f.write('\n'.join(lines))

    def test_tree_as_it_is_passes(self):
        code, out = self.run_check()
        self.assertEqual(code, 0, out)

    def test_breaches_fail(self):
        cases = [
            ('document includes the viewer',
             lambda: append(self.path('src', 'document', 'ZelDocument.cpp'), '#include <VelkContext.h>\n'),
             'src/document includes VelkContext.h of src/viewer'),
            ('presentation includes a writer',
             lambda: append(self.path('src', 'presentation', 'CafShapePrs.h'), '#include <ply/PlyWriter.h>\n'),
             'src/presentation includes ply/PlyWriter.h of src/ImportExport'),
            ('one exchange component includes another',
             lambda: append(self.path('src', 'jt', 'JtData_Model.cpp'), '#include "XtControl_Controller.h"\n'),
             'src/jt includes XtControl_Controller.h of src/xt'),
            ('document links the formats',
             lambda: append(self.path('src', 'document', 'CMakeLists.txt'),
                            'target_link_libraries(zel_document PUBLIC zel_importexport)\n'),
             'src/document links zel_importexport'),
            ('a reader includes a presentation',
             lambda: append(self.path('src', 'ImportExport', 'stl', 'StlReader.cpp'), '#include <CafShapePrs.h>\n'),
             'a reader includes CafShapePrs.h of src/presentation'),
            ('a sub-folder library includes one above it',
             lambda: append(self.path('src', 'services', 'options', 'OptionListModel.cpp'), '#include <Zelvora.h>\n'),
             'src/services/options includes Zelvora.h of src/app'),
            ('a folder includes its own sub-folder library above it',
             lambda: append(self.path('src', 'services', 'MsgModel.cpp'), '#include <OptionListModel.h>\n'),
             'src/services includes OptionListModel.h of src/services/options'),
            ('a sub-folder library links one above it',
             lambda: append(self.path('src', 'services', 'ui', 'CMakeLists.txt'),
                            'target_link_libraries(zel_services_ui PUBLIC zel_services_options)\n'),
             'src/services/ui links zel_services_options'),
            ('a library without a row',
             lambda: os.makedirs(self.path('src', 'newthing')),
             'src/newthing: a library without a row'),
            ('a kernel toolkit includes a later one',
             lambda: append(self.path('kernel', 'Low', 'Low', 'Low_Thing.cxx'), '#include <High_Thing.hxx>\n'),
             'kernel toolkit Low includes High_Thing.hxx of High'),
            ('the kernel includes the application',
             lambda: append(self.path('kernel', 'High', 'High', 'High_Thing.cxx'), '#include <ZelDocument.h>\n'),
             'kernel toolkit High includes ZelDocument.h of src/'),
            ('the table goes round',
             lambda: self.edit_row('src/pmi', 'kernel only', '`src/document`'),
             'the layers go round'),
        ]
        for name, breach, expected in cases:
            with self.subTest(name):
                self.tearDown()
                self.setUp()
                breach()
                code, out = self.run_check()
                self.assertEqual(code, 1, out)
                self.assertIn(expected, out)


if __name__ == '__main__':
    unittest.main()
