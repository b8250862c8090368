// Every output of a fixed set of conversions (the sample files and generated
// meshes, each to every mesh format) must stay byte for byte what the
// recorded digests say: speed work on the readers, the merge and the writers
// may change how a file is made, never what is in it (node numbering
// included), and the number of threads must not matter.
//
// The digests live in tests/data/digests/<group>.txt. To record them anew
// (only when an output is meant to change, or for a new input, with the
// build whose outputs are the reference), run this test with
// ZELVORA_RECORD_DIGESTS set to a folder, ZELVORA_DIGESTS_EXE to that
// build's executable when it is not this one, and copy the files it writes;
// each conversion writes <group>/<index>.txt, which concatenated in order
// make <group>.txt.
#include "AppTestTools.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <tuple>
#include <vector>

using AppTestTools::runZelvora;

namespace
{
  //! Outputs of one run: every mesh format the program writes.
  const QStringList THE_OUTPUTS = {"o.stl", "o.obj", "o.ply", "o.off", "o.msh", "o.gltf", "o.glb", "o.wrl"};

  //! One conversion: an input, the options, the outputs.
  struct Conversion
  {
    QString Input;       //!< relative to the samples, or to the generated folder
    QString Label;       //!< names the options in the digest lines
    QStringList Params;  //!< --param pairs
    QStringList Outputs;
  };

  const QStringList THE_ASCII_PLY = {"--param", "write.ply.mode", "1"};

  //! Every input converted to every format, and once more to text PLY.
  std::vector<Conversion> toEveryFormat(const QStringList& theInputs)
  {
    std::vector<Conversion> aList;
    for (const QString& anInput : theInputs)
    {
      aList.push_back({anInput, "default", {}, THE_OUTPUTS});
      aList.push_back({anInput, "ascii-ply", THE_ASCII_PLY, {"o.ply"}});
    }
    return aList;
  }

  //! The generated inputs, and the sample inputs by folder.
  std::map<QString, std::vector<Conversion>> conversionGroups()
  {
    std::map<QString, std::vector<Conversion>> aGroups;
    aGroups["stl"] = toEveryFormat({"stl/20mm-xyz-cube.stl", "stl/3DSMaxExport.STL", "stl/Spider_ascii.stl",
                                    "stl/Spider_binary.stl", "stl/angle_block.STL", "stl/multibody.stl",
                                    "stl/round.stl", "stl/sphereWithHole.stl", "stl/stl_empty_bin.stl",
                                    "stl/triangle_with_two_solids.stl"});
    aGroups["obj"] = toEveryFormat({"obj/concave_polygon/concave_polygon.obj", "obj/cube_with_vertexcolors.obj",
                                    "obj/fuze/fuze.obj", "obj/negative_indices.obj", "obj/point_cloud.obj",
                                    "obj/polygonfaces.obj", "obj/spider/spider.obj"});
    aGroups["ply"] = toEveryFormat({"ply/cube.ply", "ply/cube_binary.ply", "ply/cube_uv.ply", "ply/float-color.ply",
                                    "ply/fuze.ply", "ply/platonic_shelf_big_endian.ply", "ply/points.ply",
                                    "ply/points_bin.ply"});
    aGroups["off"] = toEveryFormat({"off/Cube.off", "off/Wuson.off", "off/comments.off", "off/house.off",
                                    "off/snub_dodecahedron.off"});
    aGroups["gltf"] = toEveryFormat({"gltf/2CylinderEngine.glb", "gltf/BoxTextured.glb",
                                     "gltf/BoxTextured_embedded.gltf", "gltf/BoxTextured_separate/BoxTextured.gltf",
                                     "gltf/CesiumMilkTruck.glb", "gltf/Duck.glb",
                                     "gltf/AnimatedMorphCube/AnimatedMorphCube.gltf",
                                     "gltf/PrimitiveMode_points/Mesh_PrimitiveMode_00.gltf"});
    aGroups["msh"] = toEveryFormat({"msh/complex_v10.msh", "msh/insulated_v22.msh", "msh/interpolation_scheme1.msh",
                                    "msh/physical_v21.msh", "msh/sphere3_v22_binary.msh",
                                    "msh/view5_v20_nodedata_elementdata.msh"});
    aGroups["vrml_pts"] = toEveryFormat({"vrml/HelloWorld.wrl", "vrml/Wuson.wrl", "pts/bunny_8.pts", "pts/test.pts"});

    aGroups["generated_torus"] = toEveryFormat({"torus.stl", "torus_text.stl", "torus.obj", "torus.ply",
                                                "torus_text.ply", "torus.off"});
    // Several read blocks of text, so that the OBJ reader splits it.
    aGroups["generated_torus"].push_back({"torus_big.obj", "default", {}, {"o.ply", "o.obj", "o.glb"}});
    // The soup: every merge mode, into the formats that keep node numbering.
    std::vector<Conversion>& aSoup = aGroups["generated_soup"];
    for (const char* aMode : {"0", "1", "2", "3", "4"})
      aSoup.push_back({"soup.stl", QString("smoothangle-") + aMode, {"--param", "read.stl.smoothangle2", aMode},
                       {"o.ply", "o.obj", "o.off", "o.glb"}});
    aSoup.push_back({"soup_text.stl", "default", {}, {"o.ply", "o.obj"}});
    // Text declares no count: the merge tables start small and grow.
    aSoup.push_back({"torus_big_text.stl", "default", {}, {"o.ply"}});
    return aGroups;
  }

  // --- generated inputs ------------------------------------------------------

  typedef float Vec3[3];

  //! Deterministic numbers that do not depend on the standard library.
  struct Lcg
  {
    uint64_t State = 0x2545F4914F6CDD1Dull;
    uint32_t Next()
    {
      State = State * 6364136223846793005ull + 1442695040888963407ull;
      return uint32_t(State >> 33);
    }
    //! In [0, theCount).
    uint32_t Below(const uint32_t theCount) { return uint32_t((uint64_t(Next()) * theCount) >> 31); }
  };

  struct TorusGrid
  {
    int NbU;
    int NbV;
    std::vector<float> Pos; //!< 3 per node
    std::vector<float> Norm;

    TorusGrid(const int theNbU, const int theNbV) : NbU(theNbU), NbV(theNbV)
    {
      const double aPi = 3.14159265358979323846;
      for (int u = 0; u < NbU; ++u)
        for (int v = 0; v < NbV; ++v)
        {
          const double a = 2.0 * aPi * u / NbU, b = 2.0 * aPi * v / NbV;
          const double r = 100.0 + 30.0 * std::cos(b);
          for (const double aCoord : {r * std::cos(a), r * std::sin(a), 30.0 * std::sin(b)})
            Pos.push_back(float(aCoord));
          for (const double aCoord : {std::cos(b) * std::cos(a), std::cos(b) * std::sin(a), std::sin(b)})
            Norm.push_back(float(aCoord));
        }
    }

    int Node(const int u, const int v) const { return (u % NbU) * NbV + (v % NbV); }
    const float* At(const int theNode) const { return &Pos[size_t(theNode) * 3]; }

    //! The two triangles of every cell.
    std::vector<int> Triangles() const
    {
      std::vector<int> aTris;
      for (int u = 0; u < NbU; ++u)
        for (int v = 0; v < NbV; ++v)
          for (const int aNode : {Node(u, v), Node(u + 1, v), Node(u + 1, v + 1), Node(u, v), Node(u + 1, v + 1),
                                  Node(u, v + 1)})
            aTris.push_back(aNode);
      return aTris;
    }
  };

  //! Text being written, reals with 9 significant digits in the shortest of
  //! the fixed and the scientific forms ("%.9g", what QTextStream writes at
  //! that precision; it writes -0 as 0, so does this). Formatted into one buffer: the sanitized app tests
  //! unwind the stack on every allocation, and a stream allocating per
  //! number spent a minute on the large inputs.
  struct TextBuffer
  {
    std::string Text;

    TextBuffer& operator<<(const char* theText)
    {
      Text += theText;
      return *this;
    }
    TextBuffer& operator<<(const int theValue)
    {
      char aBuf[16];
      Text.append(aBuf, size_t(std::snprintf(aBuf, sizeof(aBuf), "%d", theValue)));
      return *this;
    }
    TextBuffer& operator<<(const unsigned char theValue) { return *this << int(theValue); }
    TextBuffer& operator<<(const double theValue)
    {
      char aBuf[32];
      Text.append(aBuf, size_t(std::snprintf(aBuf, sizeof(aBuf), "%.9g", theValue == 0.0 ? 0.0 : theValue)));
      return *this;
    }
    TextBuffer& operator<<(const float theValue) { return *this << double(theValue); }
  };

  //! A text file being written: the buffer goes to the file at the end.
  struct TextOut
  {
    QString Path;
    TextBuffer Stream;

    explicit TextOut(const QString& thePath) : Path(thePath) {}
    ~TextOut()
    {
      QFile aFile(Path);
      EXPECT_TRUE(aFile.open(QIODevice::WriteOnly)) << Path.toStdString();
      aFile.write(Stream.Text.data(), qint64(Stream.Text.size()));
    }
  };

  void writeBinaryStl(const QString& thePath, const std::vector<std::array<Vec3, 3>>& theTris)
  {
    QFile aFile(thePath);
    ASSERT_TRUE(aFile.open(QIODevice::WriteOnly));
    char aHeader[80] = "generated for the conversion digests";
    aFile.write(aHeader, 80);
    const uint32_t aCount = uint32_t(theTris.size());
    aFile.write(reinterpret_cast<const char*>(&aCount), 4);
    std::vector<char> aRecords(theTris.size() * 50, 0);
    for (size_t i = 0; i < theTris.size(); ++i)
      std::memcpy(&aRecords[i * 50 + 12], theTris[i].data(), 36);
    aFile.write(aRecords.data(), qint64(aRecords.size()));
  }

  void writeTextStl(const QString& thePath, const std::vector<std::array<Vec3, 3>>& theTris, const int theNbSolids)
  {
    TextOut anOut(thePath);
    TextBuffer& aStream = anOut.Stream;
    const size_t aPerSolid = theTris.size() / size_t(theNbSolids) + 1;
    for (size_t i = 0; i < theTris.size(); ++i)
    {
      if (i % aPerSolid == 0)
      {
        if (i != 0)
          aStream << "endsolid\n";
        aStream << "solid part" << int(i / aPerSolid) << "\n";
      }
      aStream << "  facet normal 0 0 0\n    outer loop\n";
      for (const Vec3& aCorner : theTris[i])
        aStream << "      vertex " << aCorner[0] << " " << aCorner[1] << " " << aCorner[2] << "\n";
      aStream << "    endloop\n  endfacet\n";
    }
    aStream << "endsolid\n";
  }

  std::vector<std::array<Vec3, 3>> torusTriangles(const TorusGrid& theGrid)
  {
    const std::vector<int> anIndices = theGrid.Triangles();
    std::vector<std::array<Vec3, 3>> aTris(anIndices.size() / 3);
    for (size_t i = 0; i < anIndices.size(); ++i)
      std::memcpy(aTris[i / 3][i % 3], theGrid.At(anIndices[i]), sizeof(Vec3));
    return aTris;
  }

  //! A shuffled soup of a folded sheet (creases at 30, 50 and 80 degrees, so
  //! every merge angle splits nodes differently), with repeated and
  //! degenerate triangles, -0 beside +0, and triangles that are not finite.
  std::vector<std::array<Vec3, 3>> soupTriangles(const int theNbCells)
  {
    const double aPi = 3.14159265358979323846;
    const double aSlopes[4] = {0.0, 30.0, 80.0, 130.0}; // degrees of each strip
    std::vector<float> aHeights(size_t(theNbCells) + 1, 0.0f);
    for (int i = 1; i <= theNbCells; ++i)
    {
      const int aStrip = std::min(3, 4 * (i - 1) / theNbCells);
      aHeights[size_t(i)] = aHeights[size_t(i - 1)] + float(std::tan(aSlopes[aStrip] * aPi / 360.0));
    }
    std::vector<std::array<Vec3, 3>> aTris;
    const auto aCorner = [&](const int i, const int j, Vec3& theCorner) {
      theCorner[0] = float(i);
      theCorner[1] = float(j) - float(theNbCells / 2);
      theCorner[2] = aHeights[size_t(i)];
    };
    for (int i = 0; i < theNbCells; ++i)
      for (int j = 0; j < theNbCells; ++j)
      {
        std::array<Vec3, 3> aTri1, aTri2;
        aCorner(i, j, aTri1[0]);
        aCorner(i + 1, j, aTri1[1]);
        aCorner(i + 1, j + 1, aTri1[2]);
        aCorner(i, j, aTri2[0]);
        aCorner(i + 1, j + 1, aTri2[1]);
        aCorner(i, j + 1, aTri2[2]);
        aTris.push_back(aTri1);
        aTris.push_back(aTri2);
      }
    Lcg aRandom;
    const size_t aNbBase = aTris.size();
    for (size_t i = 0; i < aNbBase / 50; ++i)
      aTris.push_back(aTris[aRandom.Below(uint32_t(aNbBase))]); // repeated
    for (size_t i = 0; i < aNbBase / 100; ++i)
    {
      std::array<Vec3, 3> aTri = aTris[aRandom.Below(uint32_t(aNbBase))];
      std::memcpy(aTri[2], aTri[0], sizeof(Vec3)); // degenerate
      aTris.push_back(aTri);
    }
    for (size_t i = 0; i < aNbBase / 200; ++i)
    {
      std::array<Vec3, 3> aTri = aTris[aRandom.Below(uint32_t(aNbBase))];
      for (Vec3& aPos : aTri)
        if (aPos[1] == 0.0f)
          aPos[1] = -0.0f;
      aTris.push_back(aTri);
    }
    for (int i = 0; i < 7; ++i)
    {
      std::array<Vec3, 3> aTri = aTris[aRandom.Below(uint32_t(aNbBase))];
      aTri[i % 3][i % 2] = i % 2 == 0 ? std::nanf("") : INFINITY;
      aTris.push_back(aTri);
    }
    for (size_t i = aTris.size() - 1; i > 0; --i)
      std::swap(aTris[i], aTris[aRandom.Below(uint32_t(i + 1))]);
    return aTris;
  }

  //! Torus as OBJ with texture coordinates and normals, quadrangles in two groups.
  void writeObj(const QString& thePath, const TorusGrid& theGrid)
  {
    TextOut anOut(thePath);
    TextBuffer& aStream = anOut.Stream;
    const int aNbNodes = theGrid.NbU * theGrid.NbV;
    for (int n = 0; n < aNbNodes; ++n)
    {
      const float* aPos = theGrid.At(n);
      aStream << "v " << aPos[0] << " " << aPos[1] << " " << aPos[2] << "\n";
    }
    for (int n = 0; n < aNbNodes; ++n)
      aStream << "vt " << float(n / theGrid.NbV) / theGrid.NbU << " " << float(n % theGrid.NbV) / theGrid.NbV << "\n";
    for (int n = 0; n < aNbNodes; ++n)
      aStream << "vn " << theGrid.Norm[size_t(n) * 3] << " " << theGrid.Norm[size_t(n) * 3 + 1] << " "
              << theGrid.Norm[size_t(n) * 3 + 2] << "\n";
    for (int u = 0; u < theGrid.NbU; ++u)
    {
      if (u == 0 || u == theGrid.NbU / 2)
        aStream << "g half" << (u == 0 ? 1 : 2) << "\n";
      for (int v = 0; v < theGrid.NbV; ++v)
      {
        aStream << "f";
        for (const int aNode : {theGrid.Node(u, v), theGrid.Node(u + 1, v), theGrid.Node(u + 1, v + 1),
                                theGrid.Node(u, v + 1)})
          aStream << " " << aNode + 1 << "/" << aNode + 1 << "/" << aNode + 1;
        aStream << "\n";
      }
    }
  }

  //! Torus as PLY with normals, colours and a quantity per vertex and per face.
  void writePly(const QString& thePath, const TorusGrid& theGrid, const bool theIsText)
  {
    QFile aFile(thePath);
    ASSERT_TRUE(aFile.open(QIODevice::WriteOnly));
    const int aNbNodes = theGrid.NbU * theGrid.NbV;
    const std::vector<int> aTris = theGrid.Triangles();
    const int aNbTris = int(aTris.size() / 3);
    QByteArray aHeader = "ply\nformat ";
    aHeader += theIsText ? "ascii 1.0\n" : "binary_little_endian 1.0\n";
    aHeader += "comment generated for the conversion digests\n";
    aHeader += "element vertex " + QByteArray::number(aNbNodes) + "\n";
    aHeader += "property float x\nproperty float y\nproperty float z\n";
    aHeader += "property float nx\nproperty float ny\nproperty float nz\n";
    aHeader += "property uchar red\nproperty uchar green\nproperty uchar blue\nproperty float temperature\n";
    aHeader += "element face " + QByteArray::number(aNbTris) + "\n";
    aHeader += "property list uchar int vertex_indices\nproperty float pressure\nend_header\n";
    aFile.write(aHeader);
    TextBuffer aText;
    for (int n = 0; n < aNbNodes; ++n)
    {
      const float aValues[7] = {theGrid.Pos[size_t(n) * 3], theGrid.Pos[size_t(n) * 3 + 1], theGrid.Pos[size_t(n) * 3 + 2],
                                theGrid.Norm[size_t(n) * 3], theGrid.Norm[size_t(n) * 3 + 1],
                                theGrid.Norm[size_t(n) * 3 + 2], float(n % 1000) * 0.5f};
      const unsigned char aColor[3] = {(unsigned char)(n % 256), (unsigned char)(n / 256 % 256), 200};
      if (theIsText)
        aText << aValues[0] << " " << aValues[1] << " " << aValues[2] << " " << aValues[3] << " " << aValues[4] << " "
              << aValues[5] << " " << aColor[0] << " " << aColor[1] << " " << aColor[2] << " " << aValues[6] << "\n";
      else
      {
        aFile.write(reinterpret_cast<const char*>(aValues), 24);
        aFile.write(reinterpret_cast<const char*>(aColor), 3);
        aFile.write(reinterpret_cast<const char*>(aValues + 6), 4);
      }
    }
    for (int t = 0; t < aNbTris; ++t)
    {
      const float aPressure = float(t % 777) * 0.25f;
      if (theIsText)
        aText << "3 " << aTris[size_t(t) * 3] << " " << aTris[size_t(t) * 3 + 1] << " " << aTris[size_t(t) * 3 + 2] << " "
              << aPressure << "\n";
      else
      {
        const unsigned char aThree = 3;
        aFile.write(reinterpret_cast<const char*>(&aThree), 1);
        aFile.write(reinterpret_cast<const char*>(&aTris[size_t(t) * 3]), 12);
        aFile.write(reinterpret_cast<const char*>(&aPressure), 4);
      }
    }
    aFile.write(aText.Text.data(), qint64(aText.Text.size()));
  }

  void writeOff(const QString& thePath, const TorusGrid& theGrid)
  {
    TextOut anOut(thePath);
    TextBuffer& aStream = anOut.Stream;
    const int aNbNodes = theGrid.NbU * theGrid.NbV;
    aStream << "OFF\n" << aNbNodes << " " << aNbNodes << " 0\n";
    for (int n = 0; n < aNbNodes; ++n)
      aStream << theGrid.Pos[size_t(n) * 3] << " " << theGrid.Pos[size_t(n) * 3 + 1] << " "
              << theGrid.Pos[size_t(n) * 3 + 2] << "\n";
    for (int u = 0; u < theGrid.NbU; ++u)
      for (int v = 0; v < theGrid.NbV; ++v)
        aStream << "4 " << theGrid.Node(u, v) << " " << theGrid.Node(u + 1, v) << " " << theGrid.Node(u + 1, v + 1) << " "
                << theGrid.Node(u, v + 1) << "\n";
  }

  //! Writes the generated input theName into theDir: each conversion makes
  //! only the file it reads.
  void generateInput(const QString& theDir, const QString& theName)
  {
    // Large enough that every parallel stage of the conversion runs split.
    const auto aBig = [] { return TorusGrid(400, 300); };
    const auto aSmall = [] { return TorusGrid(120, 80); };
    const QString aPath = theDir + "/" + theName;
    if (theName == "torus.stl")
      writeBinaryStl(aPath, torusTriangles(aBig()));
    else if (theName == "torus_text.stl")
      writeTextStl(aPath, torusTriangles(aSmall()), 3);
    else if (theName == "torus.obj")
      writeObj(aPath, aSmall());
    else if (theName == "torus_big.obj")
      writeObj(aPath, aBig());
    else if (theName == "torus.ply")
      writePly(aPath, aBig(), false);
    else if (theName == "torus_text.ply")
      writePly(aPath, aSmall(), true);
    else if (theName == "torus.off")
      writeOff(aPath, aSmall());
    else if (theName == "soup.stl")
      writeBinaryStl(aPath, soupTriangles(240));
    else if (theName == "soup_text.stl")
      writeTextStl(aPath, soupTriangles(60), 1);
    else if (theName == "torus_big_text.stl")
      writeTextStl(aPath, torusTriangles(TorusGrid(250, 160)), 2);
    else
      ADD_FAILURE() << "no generator for " << theName.toStdString();
  }

  // --- digests ----------------------------------------------------------------

  QString sha256(const QString& thePath)
  {
    QFile aFile(thePath);
    if (!aFile.open(QIODevice::ReadOnly))
      return "unreadable";
    QCryptographicHash aHash(QCryptographicHash::Sha256);
    aHash.addData(&aFile);
    return QString::fromLatin1(aHash.result().toHex());
  }

  //! "input options file digest" per file the run left (companions included),
  //! and "input options exit code".
  QStringList convert(const QString& theInputRoot, const Conversion& theConv, const QStringList& theEnv)
  {
    QTemporaryDir anOut;
    QStringList anArgs = {"--batch", "--in", theInputRoot + "/" + theConv.Input};
    anArgs += theConv.Params;
    anArgs << "--out";
    anArgs += theConv.Outputs;
    // Outputs are named relative to the run's folder, so no path of this
    // machine can reach their content.
    const QString anExe = qEnvironmentVariableIsEmpty("ZELVORA_DIGESTS_EXE") ? QString(ZELVORA_EXE)
                                                                              : qEnvironmentVariable("ZELVORA_DIGESTS_EXE");
    const AppTestTools::RunResult aRun = runZelvora(anArgs, theEnv, anExe, anOut.path());
    const QString aPrefix = theConv.Input + " " + theConv.Label + " ";
    QStringList aLines;
    aLines << aPrefix + "exit " + QString::number(aRun.ExitCode);
    QStringList aFiles;
    for (QDirIterator anIter(anOut.path(), QDir::Files, QDirIterator::Subdirectories); anIter.hasNext();)
      aFiles << QDir(anOut.path()).relativeFilePath(anIter.next());
    aFiles.sort();
    for (const QString& aFile : aFiles)
      aLines << aPrefix + aFile + " " + sha256(anOut.path() + "/" + aFile);
    return aLines;
  }

  QStringList readLines(const QString& thePath)
  {
    QFile aFile(thePath);
    if (!aFile.open(QIODevice::ReadOnly | QIODevice::Text))
      return QStringList();
    return QString::fromUtf8(aFile.readAll()).split('\n', Qt::SkipEmptyParts);
  }

  class ConversionDigests : public ::testing::TestWithParam<std::string>
  {
  };

  QString groupOf(const ConversionDigests& theTest)
  {
    return QString::fromStdString(theTest.GetParam());
  }

  //! The recorded lines of theGroup that start with thePrefix (all of them
  //! for an empty prefix).
  QStringList expectedLines(const QString& theGroup, const QString& thePrefix)
  {
    QStringList aLines;
    for (const QString& aLine : readLines(QString(ZELVORA_TEST_DATA) + "/digests/" + theGroup + ".txt"))
      if (aLine.startsWith(thePrefix))
        aLines << aLine;
    return aLines;
  }

  //! Line by line, so that a failure names the conversion and the file.
  void expectLines(const QStringList& theExpected, const QStringList& theActual)
  {
    for (int i = 0; i < std::max(theExpected.size(), theActual.size()); ++i)
    {
      const QString anExp = i < theExpected.size() ? theExpected[i] : QString("(nothing)");
      const QString anAct = i < theActual.size() ? theActual[i] : QString("(nothing)");
      EXPECT_EQ(anExp.toStdString(), anAct.toStdString());
    }
  }

  //! Converts the input of one conversion of theGroup (a sample, or
  //! generated when isGenerated) with theEnv and compares with the lines
  //! recorded for it in the group's digests.
  void checkConversion(const QString& theGroup, const size_t theIndex, const QStringList& theEnv,
                       const bool isGenerated)
  {
    AppTestTools::ensureApp();
    const std::vector<Conversion> aConversions = conversionGroups()[theGroup];
    ASSERT_LT(theIndex, aConversions.size());
    const Conversion& aConv = aConversions[theIndex];
    QTemporaryDir aGenerated;
    if (isGenerated)
      generateInput(aGenerated.path(), aConv.Input);
    const QStringList anActual =
      convert(isGenerated ? aGenerated.path() : QString(ZELVORA_SAMPLES), aConv, theEnv);

    const QByteArray aRecordDir = qgetenv("ZELVORA_RECORD_DIGESTS");
    if (!aRecordDir.isEmpty())
    {
      // One file per conversion, numbered in the group's order: concatenated,
      // they make <group>.txt.
      const QString aDir = QString::fromLocal8Bit(aRecordDir) + "/" + theGroup;
      ASSERT_TRUE(QDir().mkpath(aDir));
      QFile aFile(aDir + QString("/%1.txt").arg(int(theIndex), 2, 10, QChar('0')));
      ASSERT_TRUE(aFile.open(QIODevice::WriteOnly | QIODevice::Text));
      aFile.write((anActual.join('\n') + "\n").toUtf8());
      return;
    }
    const QStringList anExpected = expectedLines(theGroup, aConv.Input + " " + aConv.Label + " ");
    ASSERT_FALSE(anExpected.isEmpty()) << "no digests recorded for " << aConv.Input.toStdString() << " "
                                       << aConv.Label.toStdString();
    expectLines(anExpected, anActual);
  }
}

// The sample groups: one test per conversion, so that they spread over the
// processors.
namespace
{
  const std::vector<std::string> THE_SAMPLE_GROUPS = {"stl", "obj", "ply", "off", "gltf", "msh", "vrml_pts"};

  //! A sample group and a conversion of it (its index in the group).
  typedef std::tuple<std::string, int> SampleCase;

  std::vector<SampleCase> sampleCases()
  {
    std::vector<SampleCase> aCases;
    for (const std::string& aGroup : THE_SAMPLE_GROUPS)
      for (size_t i = 0; i < conversionGroups()[QString::fromStdString(aGroup)].size(); ++i)
        aCases.emplace_back(aGroup, int(i));
    return aCases;
  }

  std::string sampleCaseName(const ::testing::TestParamInfo<SampleCase>& theInfo)
  {
    const std::string& aGroup = std::get<0>(theInfo.param);
    const Conversion aConv = conversionGroups()[QString::fromStdString(aGroup)][size_t(std::get<1>(theInfo.param))];
    std::string aName = aGroup + "_";
    for (const char aChar : (aConv.Input + "_" + aConv.Label).toStdString())
      aName += std::isalnum(static_cast<unsigned char>(aChar)) ? aChar : '_';
    return aName;
  }

  class ConversionDigestsBySample : public ::testing::TestWithParam<SampleCase>
  {
  };
}

TEST_P(ConversionDigestsBySample, OutputsAsRecorded)
{
  checkConversion(QString::fromStdString(std::get<0>(GetParam())), size_t(std::get<1>(GetParam())), QStringList(),
                  false);
}

INSTANTIATE_TEST_SUITE_P(Groups, ConversionDigestsBySample, ::testing::ValuesIn(sampleCases()), sampleCaseName);

// A group's digests hold the lines of its conversions, in their order, and
// nothing else: no line is left that no conversion checks.
TEST_P(ConversionDigests, RecordedForTheConversionsOnly)
{
  const QString aGroup = groupOf(*this);
  const std::vector<Conversion> aConversions = conversionGroups()[aGroup];
  ASSERT_FALSE(aConversions.empty());
  const QStringList aRecorded = expectedLines(aGroup, QString());
  ASSERT_FALSE(aRecorded.isEmpty()) << "no digests recorded for " << aGroup.toStdString();
  QStringList anOrdered;
  for (const Conversion& aConv : aConversions)
  {
    const QStringList aLines = expectedLines(aGroup, aConv.Input + " " + aConv.Label + " ");
    EXPECT_FALSE(aLines.isEmpty()) << "no digests recorded for " << aConv.Input.toStdString() << " "
                                   << aConv.Label.toStdString();
    anOrdered += aLines;
  }
  expectLines(aRecorded, anOrdered);
}

// The generated meshes are large enough for every stage to split its work:
// one thread and an odd number of threads must give the same bytes as the
// default. One test per conversion and thread count, so that they spread
// over the processors.
namespace
{
  //! A generated group, a conversion of it (its index in the group), and the
  //! threads (0: as the program chooses).
  typedef std::tuple<std::string, int, int> GeneratedCase;

  std::vector<GeneratedCase> generatedCases()
  {
    std::vector<GeneratedCase> aCases;
    for (const char* aGroup : {"generated_torus", "generated_soup"})
      for (int aThreads : {0, 1, 3})
        for (size_t i = 0; i < conversionGroups()[aGroup].size(); ++i)
          aCases.emplace_back(aGroup, int(i), aThreads);
    return aCases;
  }

  std::string generatedCaseName(const ::testing::TestParamInfo<GeneratedCase>& theInfo)
  {
    const std::string& aGroup = std::get<0>(theInfo.param);
    const Conversion aConv = conversionGroups()[QString::fromStdString(aGroup)][size_t(std::get<1>(theInfo.param))];
    std::string aName = aGroup + "_";
    for (const char aChar : (aConv.Input + "_" + aConv.Label).toStdString())
      aName += std::isalnum(static_cast<unsigned char>(aChar)) ? aChar : '_';
    const int aThreads = std::get<2>(theInfo.param);
    return aName + (aThreads == 0 ? std::string("_default_threads") : "_" + std::to_string(aThreads) + "_threads");
  }

  class ConversionDigestsByThreads : public ::testing::TestWithParam<GeneratedCase>
  {
  };
}

TEST_P(ConversionDigestsByThreads, OutputsAsRecorded)
{
  const int aThreads = std::get<2>(GetParam());
  checkConversion(QString::fromStdString(std::get<0>(GetParam())), size_t(std::get<1>(GetParam())),
                  aThreads == 0 ? QStringList() : QStringList{QString("ZELVORA_THREADS=%1").arg(aThreads)}, true);
}

INSTANTIATE_TEST_SUITE_P(Generated, ConversionDigestsByThreads, ::testing::ValuesIn(generatedCases()),
                         generatedCaseName);

// CAD samples to a B-Rep file and a mesh: the shapes the readers, the healing
// and the mesher make must not change when their code is only reorganised.
// One test per sample, so that the heavy ones spread over the processors;
// the digests of all of them live in cad.txt (recorded per sample into
// <record folder>/cad/, then concatenated).
namespace
{
  const char* const THE_CAD_SAMPLES[] = {
    "step/ATS1-out.stp",
    "step/base_interface_AP203.STEP",
    "step/base_interface_AP214.STEP",
    "step/dm1-id-214.stp",
    "step/io1-cm-214.stp",
    "step/nist_ctc_01_asme1_ap203.stp",
    "step/nist_ctc_01_asme1_ap242-e1.stp",
    "step/nist_ctc_02_asme1_ap242-e2.stp",
    "step/nist_ctc_03_asme1_ap242-e2.stp",
    "step/nist_ctc_05_asme1_rd.stp",
    "step/nist_ftc_07_asme1_rd.stp",
    "step/nist_ftc_10_asme1_ap242-e2.stp",
    "step/nist_ftc_11_asme1_rb.stp",
    "step/sg1-c5-214.stp",
    "step/s1-c5-214/s1-c5-214.stp",
    "iges/impeller.igs",
    "iges/sample_ansys.igs",
  };

  class CadDigests : public ::testing::TestWithParam<const char*>
  {
  };
}

TEST_P(CadDigests, OutputsAsRecorded)
{
  AppTestTools::ensureApp();
  const Conversion aConv{GetParam(), "default", {}, {"o.brep", "o.stl"}};
  const QStringList anActual = convert(QString(ZELVORA_SAMPLES), aConv, QStringList());

  const QByteArray aRecordDir = qgetenv("ZELVORA_RECORD_DIGESTS");
  if (!aRecordDir.isEmpty())
  {
    const QString aDir = QString::fromLocal8Bit(aRecordDir) + "/cad";
    ASSERT_TRUE(QDir().mkpath(aDir));
    QFile aFile(aDir + "/" + QString(GetParam()).replace('/', '_') + ".txt");
    ASSERT_TRUE(aFile.open(QIODevice::WriteOnly | QIODevice::Text));
    aFile.write((anActual.join('\n') + "\n").toUtf8());
    return;
  }
  QStringList anExpected;
  const QString aPrefix = aConv.Input + " " + aConv.Label + " ";
  for (const QString& aLine : readLines(QString(ZELVORA_TEST_DATA) + "/digests/cad.txt"))
    if (aLine.startsWith(aPrefix))
      anExpected << aLine;
  ASSERT_FALSE(anExpected.isEmpty()) << "no digests recorded for " << GetParam();
  EXPECT_EQ(anExpected.join('\n').toStdString(), anActual.join('\n').toStdString());
}

INSTANTIATE_TEST_SUITE_P(Samples, CadDigests, ::testing::ValuesIn(THE_CAD_SAMPLES),
                         [](const ::testing::TestParamInfo<const char*>& theInfo) {
                           std::string aName;
                           for (const char* aChar = theInfo.param; *aChar != '\0'; ++aChar)
                             aName += std::isalnum(static_cast<unsigned char>(*aChar)) ? *aChar : '_';
                           return aName;
                         });

INSTANTIATE_TEST_SUITE_P(Groups, ConversionDigests, ::testing::ValuesIn(THE_SAMPLE_GROUPS),
                         [](const ::testing::TestParamInfo<std::string>& theInfo) { return theInfo.param; });
