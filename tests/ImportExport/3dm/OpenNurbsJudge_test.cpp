// Our 3DM reader against the publisher's own reader (the rhino3dm package
// under node, driven by tests/tools/dump_3dm.js): the same layers, object
// names, mesh counts, boxes, materials and objects without render meshes.
// Skipped when node or the package is missing (scripts/setup installs it).

#include "../MeshFormatTestTools.h"

#include <3dm/OpenNurbsReader.h>
#include <FileProperties.h>

#include <Bnd_Box.hxx>
#include <XCAFDoc_VisMaterial.hxx>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <cstdio>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <sys/wait.h>

using namespace MeshFormatTest;

namespace
{
  const std::string THE_DATA = std::string(ZELVORA_SAMPLES) + "/3dm/";
  const std::string THE_FIXTURES = std::string(ZELVORA_TEST_DATA) + "/3dm/";
  // Our writer's fixtures, then those the publisher's library wrote.
  const char* const THE_OWN_FILES[] = { "block_member.3dm",   "brep_meshes.3dm",       "channel_lists.3dm",
                                        "custom_units.3dm",   "layers.3dm",            "materials.3dm",
                                        "no_units.3dm",       "packed_positions.3dm",  "vertex_colours.3dm",
                                        "current_materials.3dm", "extrusion_meshes.3dm" };
  const char* const THE_FILES[] = { "rhino3dm_mesh.3dm",         "v2_my_mesh_with_material.3dm", "v5_extrusions.3dm",
                                    "v5_my_brep.3dm",            "v6_my_trimmed_surface.3dm",    "v7_my_curves.3dm",
                                    "v8_caps_and_joins.3dm" };

  //! The judge's dump of thePaths, or an empty object with theReason set.
  QJsonObject judge(const std::vector<std::string>& thePaths, std::string& theReason)
  {
    if (std::system("command -v node > /dev/null 2>&1") != 0)
    {
      theReason = "node is not installed";
      return QJsonObject();
    }
    std::string aCommand = "node '" + std::string(ZELVORA_SAMPLES) + "/../../tools/dump_3dm.js'";
    for (const std::string& aPath : thePaths)
      aCommand += " '" + aPath + "'";
    FILE* aPipe = popen(aCommand.c_str(), "r");
    if (aPipe == nullptr)
    {
      theReason = "node cannot be started";
      return QJsonObject();
    }
    QByteArray anOutput;
    char aBuffer[65536];
    for (size_t aRead = 0; (aRead = std::fread(aBuffer, 1, sizeof(aBuffer), aPipe)) > 0;)
      anOutput.append(aBuffer, int(aRead));
    const int aStatus = pclose(aPipe);
    if (!WIFEXITED(aStatus) || WEXITSTATUS(aStatus) != 0)
    {
      theReason = "the rhino3dm package is not installed (" + anOutput.trimmed().toStdString() + ")";
      return QJsonObject();
    }
    return QJsonDocument::fromJson(anOutput).object();
  }

  class JudgedProbe : public ReaderProbe<OpenNurbsReader>
  {
  public:
    JudgedProbe() { this->myFileProps = new FileProperties(); }
    std::string Application() const
    {
      const quorvane::handle<TCollection_HAsciiString>* aValue = this->myFileProps->Seek(FileProperty::THE_ORIG_SYSTEM_ID);
      return aValue != nullptr ? (*aValue)->String().ToCString() : std::string();
    }
    //! Names of every node the reader named (faces and layer compounds).
    std::set<std::string> Names() const
    {
      std::set<std::string> aNames;
      for (RWMesh_NodeAttributeMap::Iterator anIter(this->myAttribMap); anIter.More(); anIter.Next())
        aNames.insert(anIter.Value().Name.ToCString());
      return aNames;
    }
    //! Materials of named nodes: the objects' own (a B-Rep face carrying a
    //! material of its own has no name).
    std::vector<quorvane::handle<XCAFDoc_VisMaterial>> Materials() const
    {
      std::vector<quorvane::handle<XCAFDoc_VisMaterial>> aMats;
      for (RWMesh_NodeAttributeMap::Iterator anIter(this->myAttribMap); anIter.More(); anIter.Next())
        if (!anIter.Value().Style.Material().IsNull() && !anIter.Value().Name.IsEmpty())
          aMats.push_back(anIter.Value().Style.Material());
      return aMats;
    }
  };
}

TEST(OpenNurbsJudge, SampleFilesReadAsThePublishersReaderReadsThem)
{
  std::vector<std::string> aPaths;
  for (const char* aFile : THE_FILES)
    aPaths.push_back(THE_DATA + aFile);
  for (const char* aFile : THE_OWN_FILES)
    aPaths.push_back(THE_FIXTURES + aFile);
  std::string aReason;
  const QJsonObject aDump = judge(aPaths, aReason);
  if (!aReason.empty())
    GTEST_SKIP() << aReason;

  for (const std::string& aPath : aPaths)
  {
    SCOPED_TRACE(aPath);
    const QJsonObject aFile = aDump.value(QString::fromStdString(aPath)).toObject();
    ASSERT_TRUE(aFile.value("ok").toBool());

    MessageRecorder aMessages;
    JudgedProbe aReader;
    ASSERT_TRUE(aReader.Read(aPath)) << aMessages.All();
    EXPECT_EQ(aFile.value("application").toString().toStdString(), aReader.Application());

    // What the publisher's reader sees, summed over the objects we show.
    const QJsonArray aLayers = aFile.value("layers").toArray();
    const QJsonArray aMaterials = aFile.value("materials").toArray();
    std::set<int> aUsedLayers;
    std::set<std::string> anObjectNames;
    int aNbMeshes = 0, aNbNodes = 0, aNbElements = 0, aNbQuads = 0, aNbSkipped = 0;
    Bnd_Box aBox;
    std::vector<QJsonObject> aMeshMaterials;
    for (const QJsonValue& aValue : aFile.value("objects").toArray())
    {
      const QJsonObject anObject = aValue.toObject();
      if (anObject.value("isInstanceDefinitionObject").toBool())
        continue;
      aUsedLayers.insert(anObject.value("layer").toInt());
      const std::string aKind = anObject.value("kind").toString().toStdString();
      if ((aKind == "Brep" || aKind == "Extrusion") && !anObject.contains("vertices"))
      {
        ++aNbSkipped;
        continue;
      }
      if (!anObject.contains("vertices") || anObject.value("faces").toInt() <= 0)
        continue;
      aNbMeshes += anObject.value("renderMeshes").toInt(1);
      aNbNodes += anObject.value("vertices").toInt();
      aNbElements += anObject.value("faces").toInt();
      aNbQuads += anObject.value("quads").toInt();
      const QJsonArray aCorners = anObject.value("box").toArray();
      aBox.Add(gp_Pnt(aCorners[0].toDouble(), aCorners[1].toDouble(), aCorners[2].toDouble()));
      aBox.Add(gp_Pnt(aCorners[3].toDouble(), aCorners[4].toDouble(), aCorners[5].toDouble()));
      if (!anObject.value("name").toString().isEmpty())
        anObjectNames.insert(anObject.value("name").toString().toStdString());
      // The render material, from the object (source 1) or from its layer (source 0).
      int aMatIndex = -1;
      const int aSource = anObject.value("materialSource").toInt();
      if (aSource == 1)
        aMatIndex = anObject.value("material").toInt(-1);
      else if (aSource == 0 && anObject.value("layer").toInt() >= 0 && anObject.value("layer").toInt() < aLayers.size())
        aMatIndex = aLayers[anObject.value("layer").toInt()].toObject().value("material").toInt(-1);
      if (aMatIndex >= 0 && aMatIndex < aMaterials.size())
        aMeshMaterials.push_back(aMaterials[aMatIndex].toObject());
    }

    const Counts aCounts = CountMeshes(aReader.Roots());
    EXPECT_EQ(aNbMeshes, aCounts.Faces);
    EXPECT_EQ(aNbNodes, aCounts.Nodes);
    EXPECT_EQ(aNbElements, aCounts.Triangles + aCounts.Quads);
    EXPECT_EQ(aNbQuads, aCounts.Quads);
    if (aNbSkipped > 0)
      EXPECT_TRUE(aMessages.Has("opeNURBS reader, skipped " + std::to_string(aNbSkipped) + " BRep object", Message_Warning));
    else
      EXPECT_FALSE(aMessages.Has("opeNURBS reader, skipped ", Message_Warning));

    // One root per layer that holds an object, named after it unless a
    // single named object stands for it.
    EXPECT_EQ(int(aUsedLayers.size()), aReader.Roots().Length());
    const std::set<std::string> aNames = aReader.Names();
    for (const int aLayer : aUsedLayers)
    {
      ASSERT_TRUE(aLayer >= 0 && aLayer < aLayers.size()) << aLayer;
      const std::string aLayerName = aLayers[aLayer].toObject().value("name").toString().toStdString();
      if (aNbMeshes == 0)
      {
        EXPECT_EQ(1u, aNames.count(aLayerName)) << aLayerName;
      }
    }
    for (const std::string& aName : anObjectNames)
      EXPECT_EQ(1u, aNames.count(aName)) << aName;

    if (aNbMeshes > 0)
    {
      // The judge gives model units; ours are the document's.
      const double aFactor = aReader.CoordinateSystemConverter().UnitFactor();
      Bnd_Box anOurs;
      for (const auto& aMesh : Meshes(aReader.Roots()))
        for (int anIter = aMesh->myPositions.Lower(); anIter <= aMesh->myPositions.Upper(); ++anIter)
        {
          const NCollection_Vec3<float>& aPos = aMesh->myPositions.Value(anIter);
          anOurs.Add(gp_Pnt(aPos.x() / aFactor, aPos.y() / aFactor, aPos.z() / aFactor));
        }
      for (int aDim = 1; aDim <= 3; ++aDim)
      {
        EXPECT_NEAR(aBox.CornerMin().Coord(aDim), anOurs.CornerMin().Coord(aDim), 1.0e-3);
        EXPECT_NEAR(aBox.CornerMax().Coord(aDim), anOurs.CornerMax().Coord(aDim), 1.0e-3);
      }
    }

    // Compared as sets of (name, diffuse bytes, transparency), the attribute
    // map having no order. Textures are not: a path the judge gives may name
    // a file that is not there.
    std::multiset<std::string> aTheirMats, anOurMats;
    const auto key = [](const std::string& theName, const double theR, const double theG, const double theB,
                        const double theTransparency) {
      return theName + "/" + std::to_string(std::lround(theR)) + "," + std::to_string(std::lround(theG)) + ","
           + std::to_string(std::lround(theB)) + "/" + std::to_string(std::lround(theTransparency * 1000.0));
    };
    for (const QJsonObject& aTheirs : aMeshMaterials)
    {
      const QJsonArray aDiffuse = aTheirs.value("diffuse").toArray();
      aTheirMats.insert(key(aTheirs.value("name").toString().toStdString(), aDiffuse[0].toDouble(),
                            aDiffuse[1].toDouble(), aDiffuse[2].toDouble(), aTheirs.value("transparency").toDouble()));
    }
    for (const quorvane::handle<XCAFDoc_VisMaterial>& anOurs : aReader.Materials())
    {
      const XCAFDoc_VisMaterialCommon& aCommon = anOurs->CommonMaterial();
      Standard_Real aR = 0.0, aG = 0.0, aB = 0.0;
      aCommon.DiffuseColor.Values(aR, aG, aB, Quantity_TOC_sRGB);
      anOurMats.insert(key(anOurs->RawName().IsNull() ? std::string() : anOurs->RawName()->ToCString(), aR * 255.0,
                           aG * 255.0, aB * 255.0, aCommon.Transparency));
    }
    EXPECT_EQ(aTheirMats, anOurMats);
  }
}
