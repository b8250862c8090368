#include "../MeshFormatTestTools.h"

#include <limits>

#include <stl/StlReader.h>

#include <Interface_Static.hxx>

using namespace MeshFormatTest;

namespace
{
  typedef ReaderProbe<StlReader> StlProbe;

  const std::string THE_SHARED = std::string(ZELVORA_SAMPLES) + "/stl/";

  //! A text facet with three vertex lines.
  std::string facet(const std::string& theVertices)
  {
    return " facet normal 0 0 1\n  outer loop\n" + theVertices + "  endloop\n endfacet\n";
  }

  const std::string THE_FACET = facet("   vertex 0 0 0\n   vertex 1 0 0\n   vertex 0 1 0\n");

  struct StlSmoothing
  {
    StlSmoothing(const char* theValue)
    {
      StlReader::StaticInit();
      myOld = Interface_Static::CVal("read.stl.smoothangle2");
      Interface_Static::SetCVal("read.stl.smoothangle2", theValue);
    }
    ~StlSmoothing() { Interface_Static::SetCVal("read.stl.smoothangle2", myOld.c_str()); }
    std::string myOld;
  };
}

// Every STL file of the samples: either its counts, or its refusal.
TEST(StlReaderTest, SharedFiles)
{
  StlSmoothing aSmoothing("45");
  struct Case
  {
    const char* File;
    bool IsRead;
    int Faces;
    int Triangles;
    const char* Message; //!< a message of the read (warning or failure), or null
  };
  const Case aCases[] = {
    { "20mm-xyz-cube.stl", true, 1, 260, nullptr },
    { "3DSMaxExport.STL", true, 1, 2000, nullptr },
    { "Spider_ascii.stl", true, 1, 1368, nullptr },
    { "Spider_binary.stl", true, 1, 1368, nullptr },
    { "angle_block.STL", true, 1, 704, nullptr },
    { "multibody.stl", true, 2, 32, "Non-standard STL file defines more then one SOLID item!" },
    { "round.stl", true, 1, 1120, nullptr },
    { "sphereWithHole.stl", true, 1, 285, nullptr },
    { "stl_empty_bin.stl", true, 0, 0, "nothing to import" },
    { "triangle_with_two_solids.stl", true, 2, 2, "Non-standard STL file defines more then one SOLID item!" },
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.File);
    MessageRecorder aMessages;
    quorvane::handle<StlProbe> aReader = new StlProbe();
    EXPECT_EQ(aCase.IsRead, aReader->Read(std::string(THE_SHARED) + aCase.File)) << aMessages.All();
    const Counts aCounts = CountMeshes(aReader->Roots());
    EXPECT_EQ(aCase.Faces, aCounts.Faces);
    EXPECT_EQ(aCase.Triangles, aCounts.Triangles);
    if (aCase.Message != nullptr)
    {
      EXPECT_TRUE(aMessages.Has(aCase.Message, Message_Warning)) << aMessages.All();
    }
    EXPECT_EQ(0, aMessages.Count(Message_Fail)) << aMessages.All();
  }
}

TEST(StlReaderTest, TextGrammar)
{
  struct Case
  {
    const char* Name;
    std::string Text;
    bool IsRead;
    int Triangles;
    const char* Message; //!< part of the message sent (fail for a refused file, warning otherwise)
  };
  const Case aCases[] = {
    { "one facet", "solid a\n" + THE_FACET + "endsolid a\n", true, 1, nullptr },
    { "tabs, blank lines, upper case",
      "SOLID\n\n\tFACET NORMAL 0 0 1\n\tOUTER LOOP\n\tVERTEX 0 0 0\n\n\tVERTEX 1 0 0\n\tVERTEX 0 1 0\n\tENDLOOP\n\tENDFACET\nENDSOLID\n",
      true, 1, nullptr },
    { "capitalised facet keyword", "solid\n Facet normal 0 0 1\n" + THE_FACET.substr(THE_FACET.find("  outer")) + "endsolid\n",
      true, 1, nullptr },
    { "capitalised vertex keyword",
      "solid\n" + facet("   Vertex 0 0 0\n   vertex 1 0 0\n   vertex 0 1 0\n") + "endsolid\n", false, 0,
      "VERTEX is expected but found 'Vertex 0 0 0'" },
    { "garbage after the first line", "solid x\nhello world\n" + THE_FACET + "endsolid\n", false, 0,
      "FACET is expected but found 'hello world'" },
    { "no endsolid", "solid x\n" + THE_FACET, false, 1, "Unexpected end of file while expecting FACET at element 1" },
    { "two vertices: facet skipped",
      "solid x\n" + facet("   vertex 0 0 0\n   vertex 1 0 0\n") + THE_FACET + "endsolid\n", true, 1,
      "1 invalid elements have been skipped in STL file!" },
    { "fourth vertex", "solid x\n" + facet("   vertex 0 0 0\n   vertex 1 0 0\n   vertex 0 1 0\n   vertex 1 1 0\n")
                         + "endsolid\n",
      false, 1, "ENDLOOP is expected but found 'vertex 1 1 0'" },
    { "vertex without numbers", "solid x\n" + facet("   vertex 0 0 0\n   vertex\n   vertex 0 1 0\n") + "endsolid\n",
      false, 0, "Unexpected end of file while expecting VERTEX at element 0" },
    { "missing outer loop", "solid x\n facet normal 0 0 1\n vertex 0 0 0\n", false, 0,
      "OUTER LOOP is expected but found 'vertex 0 0 0'" },
    { "end of file in a loop", "solid x\n facet normal 0 0 1\n  outer loop\n   vertex 0 0 0\n", false, 0,
      "Unexpected end of file while expecting VERTEX at element 0" },
    { "missing endfacet",
      "solid x\n facet normal 0 0 1\n  outer loop\n   vertex 0 0 0\n   vertex 1 0 0\n   vertex 0 1 0\n  endloop\n solid\n",
      false, 1, "ENDFACET is expected but found 'solid'" },
    { "text after endsolid ignored", "solid x\n" + THE_FACET + "endsolid x\nthis is not STL\n", true, 1, nullptr },
    { "facets with NaN or infinite corners skipped",
      "solid x\n" + facet("   vertex nan 0 0\n   vertex 1 0 0\n   vertex 0 1 0\n")
        + facet("   vertex 0 0 0\n   vertex 1e39 0 0\n   vertex 0 1 0\n") + THE_FACET
        + facet("   vertex 0 0 0\n   vertex 1 0 0\n   vertex 0 -1e309 0\n") + "endsolid\n",
      true, 1, "STL reader, 3 triangle(s) with NaN or infinite coordinates have been skipped" },
  };
  const ScratchFolder aScratch("stl_grammar");
  const std::string aDir = aScratch.Path();
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    const std::string aPath = aDir + "/case.stl";
    // Blank lines after the first keep short texts above the 84 bytes of a binary header.
    std::string aText = aCase.Text;
    aText.insert(aText.find('\n') + 1, std::string(84, '\n'));
    WriteFile(aPath, aText);
    MessageRecorder aMessages;
    quorvane::handle<StlProbe> aReader = new StlProbe();
    EXPECT_EQ(aCase.IsRead, aReader->Read(aPath)) << aMessages.All();
    EXPECT_EQ(aCase.Triangles, CountMeshes(aReader->Roots()).Triangles);
    if (aCase.Message != nullptr)
    {
      EXPECT_TRUE(aMessages.Has(aCase.Message, aCase.IsRead ? Message_Warning : Message_Fail)) << aMessages.All();
    }
  }
}

TEST(StlReaderTest, SolidNamesAndComments)
{
  const ScratchFolder aScratch("stl_names");
  const std::string aDir = aScratch.Path();
  const std::string aLongName(45, 'n');
  struct Case
  {
    const char* Name;
    std::string Text;
    std::vector<std::string> FaceNames;
    std::string Comments;
  };
  const Case aCases[] = {
    { "quoted names of two solids", "solid \"first\"\n" + THE_FACET + "endsolid\nsolid  \"second one\" \n" + THE_FACET
                                      + "endsolid\n",
      { "first", "second one" }, "\"first\"" },
    { "a name of 40 characters or more names no face", "solid " + aLongName + "\n" + THE_FACET + "endsolid\n", { "" },
      aLongName },
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    WriteFile(aDir + "/names.stl", aCase.Text);
    quorvane::handle<StlProbe> aReader = new StlProbe();
    ASSERT_TRUE(aReader->Read(aDir + "/names.stl"));
    ASSERT_EQ(int(aCase.FaceNames.size()), aReader->Roots().Length());
    for (int i = 0; i < aReader->Roots().Length(); ++i)
    {
      const RWMesh_NodeAttributes* anAttribs = aReader->Attributes().Seek(aReader->Roots().Value(i + 1));
      EXPECT_EQ(aCase.FaceNames[i], anAttribs != nullptr ? anAttribs->Name.ToCString() : "");
    }
    const quorvane::handle<TCollection_HAsciiString>* aComments =
      aReader->FileProps()->Seek(FileProperty::THE_COMMENTS_ID);
    ASSERT_TRUE(aComments != nullptr);
    EXPECT_EQ(aCase.Comments, (*aComments)->String().ToCString());
  }
}

// The file size tells what a binary file holds; the count field only warns.
namespace
{
  //! The cube with one corner of its first triangle infinite and one of its last NaN.
  std::vector<float> nonFiniteCube()
  {
    std::vector<float> aCorners = CubeCorners();
    aCorners[1] = std::numeric_limits<float>::infinity();
    aCorners[aCorners.size() - 1] = std::numeric_limits<float>::quiet_NaN();
    return aCorners;
  }
}

TEST(StlReaderTest, BinaryCounts)
{
  const std::vector<float> aCube = CubeCorners();
  struct Case
  {
    const char* Name;
    std::string Bytes;
    bool IsRead;
    int Triangles;
    const char* Message;
  };
  std::string aHeaderOnly = BinaryStl({}, 5);
  const Case aCases[] = {
    { "exact count", BinaryStl(aCube, 12), true, 12, nullptr },
    { "count 0", BinaryStl(aCube, 0), true, 12, "Binary STL file defines less triangles (0) that can be read (12)" },
    { "count too small", BinaryStl(aCube, 10), true, 12, "Binary STL file defines less triangles (10) that can be read (12)" },
    { "count too large", BinaryStl(aCube, 14), true, 12, "Binary STL file defines more triangles (14) that can be read (12)" },
    { "huge count", BinaryStl(aCube, 0xFFFFFFF0u), true, 12, "Binary STL file defines more triangles (4294967280) that can be read (12)" },
    { "trailing half record", BinaryStl(aCube, 12) + std::string(30, 'x'), true, 12, nullptr },
    { "84 bytes, count 0", BinaryStl({}, 0), true, 0, "nothing to import" },
    { "84 bytes, count 5", aHeaderOnly, false, 0, "Corrupted binary STL file!" },
    { "header cut short", aHeaderOnly.substr(0, 60), false, 0, "is not in STL format - header is missing!" },
    { "text header, binary body", BinaryStl(aCube, 12, "solid but binary"), true, 12, nullptr },
    { "84 bytes beginning with solid", BinaryStl({}, 7, "solid"), false, 0, "Corrupted binary STL file!" },
    { "corners not finite skipped", BinaryStl(nonFiniteCube(), 12), true, 10,
      "STL reader, 2 triangle(s) with NaN or infinite coordinates have been skipped" },
  };
  const ScratchFolder aScratch("stl_binary");
  const std::string aDir = aScratch.Path();
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    WriteFile(aDir + "/case.stl", aCase.Bytes);
    MessageRecorder aMessages;
    quorvane::handle<StlProbe> aReader = new StlProbe();
    EXPECT_EQ(aCase.IsRead, aReader->Read(aDir + "/case.stl")) << aMessages.All();
    EXPECT_EQ(aCase.Triangles, CountMeshes(aReader->Roots()).Triangles);
    if (aCase.Message != nullptr)
    {
      EXPECT_TRUE(aMessages.Has(aCase.Message, aCase.IsRead ? Message_Warning : Message_Fail)) << aMessages.All();
    }
  }
}

TEST(StlReaderTest, SmoothingModesOnCube)
{
  const ScratchFolder aScratch("stl_smooth");
  const std::string aDir = aScratch.Path();
  WriteFile(aDir + "/cube.stl", BinaryStl(CubeCorners(), 12));
  const std::pair<const char*, int> aCases[] = { { "0", 36 }, { "20", 24 }, { "45", 24 }, { "60", 24 }, { "90", 8 } };
  for (const auto& aCase : aCases)
  {
    SCOPED_TRACE(aCase.first);
    StlSmoothing aSmoothing(aCase.first);
    quorvane::handle<StlProbe> aReader = new StlProbe();
    ASSERT_TRUE(aReader->Read(aDir + "/cube.stl"));
    const Counts aCounts = CountMeshes(aReader->Roots());
    EXPECT_EQ(aCase.second, aCounts.Nodes);
    EXPECT_EQ(12, aCounts.Triangles);
  }
}

TEST(StlReaderTest, ProbeReadsNoTriangle)
{
  for (const char* aFile : { "Spider_ascii.stl", "Spider_binary.stl" })
  {
    SCOPED_TRACE(aFile);
    quorvane::handle<StlProbe> aReader = new StlProbe();
    EXPECT_TRUE(aReader->Read(std::string(THE_SHARED) + aFile, true));
    EXPECT_EQ(0, aReader->Roots().Length());
  }
}

// The memory limit caps the mesh through the merge tool; -1 and 0 mean no limit.
TEST(StlReaderTest, MemoryLimit)
{
  const ScratchFolder aScratch("stl_memory");
  const std::string aDir = aScratch.Path();
  std::vector<float> aCorners;
  for (int i = 0; i < 20000; ++i)
    for (float aValue : { float(i), 0.0f, 0.0f, float(i) + 1.0f, 0.0f, 0.0f, float(i), 1.0f, 0.0f })
      aCorners.push_back(aValue);
  WriteFile(aDir + "/big.stl", BinaryStl(aCorners, 20000));
  struct Case
  {
    int LimitMiB;
    bool IsRead;
  };
  for (const Case& aCase : { Case{ -1, true }, Case{ 0, true }, Case{ 1, false }, Case{ 100, true } })
  {
    SCOPED_TRACE(aCase.LimitMiB);
    MessageRecorder aMessages;
    quorvane::handle<StlProbe> aReader = new StlProbe();
    aReader->SetMemoryLimitMiB(aCase.LimitMiB);
    EXPECT_EQ(aCase.IsRead, aReader->Read(aDir + "/big.stl"));
    if (!aCase.IsRead)
    {
      EXPECT_TRUE(aMessages.Has("which does not fit into 1 MiB limit.", Message_Fail)) << aMessages.All();
      EXPECT_GT(CountMeshes(aReader->Roots()).Triangles, 0); // what was read stays for the importer
    }
  }
}

namespace
{
  class BreakingIndicator : public Message_ProgressIndicator
  {
  public:
    Standard_Boolean Show(const Standard_Boolean) override { return Standard_True; }
    Standard_Boolean UserBreak() override { return Standard_True; }
  };
}

// A break stops a binary read after a batch and keeps what was read; the importer sees the break itself.
TEST(StlReaderTest, UserBreakInBinaryRead)
{
  std::vector<float> aCorners;
  for (int i = 0; i < 5000; ++i)
    for (float aValue : { float(i), 0.0f, 0.0f, float(i) + 1.0f, 0.0f, 0.0f, float(i), 1.0f, 0.0f })
      aCorners.push_back(aValue);
  const ScratchFolder aScratch("stl_break");
  const std::string aDir = aScratch.Path();
  WriteFile(aDir + "/b.stl", BinaryStl(aCorners, 5000));
  quorvane::handle<StlProbe> aReader = new StlProbe();
  EXPECT_TRUE(aReader->Read(aDir + "/b.stl", false, new BreakingIndicator()));
  EXPECT_EQ(2048, CountMeshes(aReader->Roots()).Triangles);
}
