#include "../MeshFormatTestTools.h"

#include <off/OffReader.h>

#include <cmath>

using namespace MeshFormatTest;

namespace
{
  typedef ReaderProbe<OffReader> OffProbe;
}

// Every OFF file of the samples: either its counts, or its refusal.
TEST(OffReaderTest, SharedFiles)
{
  struct Case
  {
    const char* File;
    bool IsRead;
    int Nodes;
    int Triangles;
    int Quads;
    const char* Message;
  };
  const Case aCases[] = {
    { "Cube.off", true, 8, 0, 6, nullptr },
    { "Wuson.off", true, 3205, 3732, 0, nullptr },
    // Comment lines before the counts, a comment after a vertex, colours after the faces.
    { "comments.off", true, 8, 0, 6, nullptr },
    // Two pentagons split into three triangles each.
    { "house.off", true, 10, 6, 5, "OFF reader, 2 polygon(s) have been split into triangles" },
    { "snub_dodecahedron.off", true, 60, 80 + 12 * 3, 0, "OFF reader, 12 polygon(s) have been split into triangles" },
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.File);
    MessageRecorder aMessages;
    quorvane::handle<OffProbe> aReader = new OffProbe();
    EXPECT_EQ(aCase.IsRead, aReader->Read(std::string(std::string(ZELVORA_SAMPLES) + "/off/") + aCase.File)) << aMessages.All();
    const Counts aCounts = CountMeshes(aReader->Roots());
    EXPECT_EQ(aCase.Nodes, aCounts.Nodes);
    EXPECT_EQ(aCase.Triangles, aCounts.Triangles);
    EXPECT_EQ(aCase.Quads, aCounts.Quads);
    if (aCase.Message != nullptr)
    {
      EXPECT_TRUE(aMessages.Has(aCase.Message, aCase.IsRead ? Message_Warning : Message_Fail)) << aMessages.All();
    }
  }
}

TEST(OffReaderTest, Layouts)
{
  const std::string aSquare = "0 0 0\n1 0 0\n1 1 0\n0 1 0\n";
  struct Case
  {
    const char* Name;
    std::string Text;
    bool IsRead;
    int Nodes;
    int Triangles;
    int Quads;
    const char* Message;
  };
  const Case aCases[] = {
    { "square as a quadrangle", "OFF\n4 1 0\n" + aSquare + "4 0 1 2 3\n", true, 4, 0, 1, nullptr },
    { "text after OFF on the first line", "OFF and more\n4 1 0\n" + aSquare + "3 0 1 2\n", true, 4, 1, 0, nullptr },
    { "COFF is another format", "COFF\n4 1 0\n" + aSquare + "3 0 1 2\n", false, 0, 0, 0,
      "is not in OFF format - header is missing!" },
    { "counts on the keyword line", "OFF 4 1 0\n" + aSquare + "3 0 1 2\n", true, 4, 1, 0, nullptr },
    { "counts on the keyword line after blanks", "\n\n   OFF\t4 1\n" + aSquare + "3 0 1 2\n", true, 4, 1, 0, nullptr },
    { "keyword with a comment, counts below", "OFF # a square\n4 1 0\n" + aSquare + "4 0 1 2 3\n", true, 4, 0, 1,
      nullptr },
    { "comment and blank lines everywhere",
      "# made by hand\n\n  OFF\n# counts\n\n 4 1 0\n# vertices\n0 0 0\n\n1 0 0 # second\n  1 1 0\n0 1 0\n"
      "# faces\n\n3 0 1 2\n   \n# end\n",
      true, 4, 1, 0, nullptr },
    { "comment line longer than a line piece", "OFF\n#" + std::string(600, 'c') + "\n4 1 0\n" + aSquare + "3 0 1 2\n",
      true, 4, 1, 0, nullptr },
    { "face of two nodes skipped", "OFF\n4 2 0\n" + aSquare + "2 0 1\n3 0 1 2\n", true, 4, 1, 0,
      "Elements containing less then 3 nodes within OFF file has been skipped (1)" },
    // 1e39 overflows a float; 1e309 a double.
    { "NaN and infinite nodes dropped with their elements",
      "OFF\n6 3 0\n0 0 0\n1 0 0\n1 1 0\nnan 1 0\n0 1e39 0\n0 0 -1e309\n3 0 1 2\n3 0 2 3\n4 0 1 2 4\n", true, 3, 1, 0,
      "OFF reader, 3 node(s) with NaN or infinite coordinates have been skipped, with 2 element(s) using them" },
    { "fewer vertices, no faces", "OFF\n4 1 0\n0 0 0\n1 0 0\n", true, 2, 0, 0, nullptr },
    { "extra faces are read", "OFF\n4 1 0\n" + aSquare + "3 0 1 2\n3 0 2 3\n", true, 4, 2, 0, nullptr },
    { "index out of range skipped", "OFF\n4 2 0\n" + aSquare + "3 0 1 4\n3 0 1 -1\n3 0 1 2\n", true, 4, 1, 0,
      "OFF reader, 2 element(s) referring to missing nodes have been skipped" },
    { "missing index", "OFF\n4 1 0\n" + aSquare + "3 0 1\n", false, 4, 0, 0, "Invalid OFF syntax at line 7" },
    { "vertex without numbers", "OFF\n4 1 0\n0 0 0\n1 0\n", false, 0, 0, 0, "Invalid OFF syntax at line 4" },
    { "line numbers count comment lines", "# c\nOFF\n4 1 0\n# c\n0 0 0\n1 0\n", false, 0, 0, 0,
      "Invalid OFF syntax at line 6" },
    { "polygon larger than a line", "OFF\n4 1 0\n" + aSquare + "1000 0 1 2\n", false, 4, 0, 0,
      "Invalid OFF syntax at line 7" },
    { "empty mesh", "OFF\n0 0 0\n", false, 0, 0, 0, "defines an empty mesh!" },
    { "no count line", "OFF\n", false, 0, 0, 0, "' is empty!" },
  };
  const ScratchFolder aScratch("off_layouts");
  const std::string aDir = aScratch.Path();
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    WriteFile(aDir + "/case.off", aCase.Text);
    MessageRecorder aMessages;
    quorvane::handle<OffProbe> aReader = new OffProbe();
    EXPECT_EQ(aCase.IsRead, aReader->Read(aDir + "/case.off")) << aMessages.All();
    const Counts aCounts = CountMeshes(aReader->Roots());
    EXPECT_EQ(aCase.Nodes, aCounts.Nodes);
    EXPECT_EQ(aCase.Triangles, aCounts.Triangles);
    EXPECT_EQ(aCase.Quads, aCounts.Quads);
    if (aCase.Message != nullptr)
    {
      EXPECT_TRUE(aMessages.Has(aCase.Message, aCase.IsRead ? Message_Warning : Message_Fail)) << aMessages.All();
    }
  }
}

TEST(OffReaderTest, MemoryLimitRefusesBeforeReading)
{
  const ScratchFolder aScratch("off_memory");
  const std::string aDir = aScratch.Path();
  WriteFile(aDir + "/big.off", "OFF\n1000000 2000000 0\n0 0 0\n1 0 0\n0 1 0\n3 0 1 2\n");
  for (const int aLimit : { -1, 0, 1000, 10 })
  {
    SCOPED_TRACE(aLimit);
    MessageRecorder aMessages;
    quorvane::handle<OffProbe> aReader = new OffProbe();
    aReader->SetMemoryLimitMiB(aLimit);
    const bool isRefused = aLimit == 10; // 3 x (15 + 30) MiB
    EXPECT_EQ(!isRefused, aReader->Read(aDir + "/big.off"));
    EXPECT_EQ(isRefused, aMessages.Has("OFF file contains 2000000 elements and 1000000 vertices\nrequires ~135 MiB of "
                                       "memory\nwhile only 10 MiB are available",
                                       Message_Fail))
      << aMessages.All();
  }
}

TEST(OffReaderTest, CoordinatesKeepFloatPrecision)
{
  const ScratchFolder aScratch("off_precision");
  const std::string aDir = aScratch.Path();
  WriteFile(aDir + "/p.off", "OFF\n3 1 0\n0.1 1e-7 123456.789\n-3.4028235e38 1.17549435e-38 -0\n2 3 4\n3 0 1 2\n");
  quorvane::handle<OffProbe> aReader = new OffProbe();
  ASSERT_TRUE(aReader->Read(aDir + "/p.off"));
  const quorvane::handle<MeshData_Data> aMesh = Meshes(aReader->Roots()).front();
  EXPECT_EQ(0.1f, aMesh->myPositions.Value(0).x());
  EXPECT_EQ(1e-7f, aMesh->myPositions.Value(0).y());
  EXPECT_EQ(123456.789f, aMesh->myPositions.Value(0).z());
  EXPECT_EQ(-3.4028235e38f, aMesh->myPositions.Value(1).x());
  EXPECT_EQ(1.17549435e-38f, aMesh->myPositions.Value(1).y());
  EXPECT_TRUE(std::signbit(aMesh->myPositions.Value(1).z()));
}
