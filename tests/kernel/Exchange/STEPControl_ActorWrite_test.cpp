#include "Exchange_TestTools.hxx"
#include "StepWrite_TestTools.hxx"

#include <BRep_Builder.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS_Compound.hxx>
#include <XSControl_Writer.hxx>
#include <gp_Trsf.hxx>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
  std::string bytesOf(const std::string& thePath)
  {
    std::ifstream aStream(thePath, std::ios::binary);
    std::ostringstream aText;
    aText << aStream.rdbuf();
    return aText.str();
  }

  TopoDS_Shape samplePart()
  {
    STEPControl_Reader aReader;
    EXPECT_EQ(aReader.ReadFile((std::string(ZELVORA_SAMPLES) + "/step/nist_ftc_11_asme1_rb.stp").c_str()), IFSelect_RetDone);
    aReader.TransferRoots();
    return aReader.OneShape();
  }

  TopoDS_Shape moved(const TopoDS_Shape& theShape, const double theX)
  {
    gp_Trsf aMove;
    aMove.SetTranslation(gp_Vec(theX, 0.0, 0.0));
    return theShape.Moved(TopLoc_Location(aMove));
  }

  //! theName in a folder of its own for this process and theRoad: the
  //! header names the file, so every road writes the reference's name.
  std::string roadFile(const std::string& theRoad, const std::string& theName)
  {
    const std::filesystem::path aFolder = StepWrite_TestTools::TempFile(theRoad);
    std::filesystem::create_directories(aFolder);
    return (aFolder / theName).string();
  }

  //! The date the reference files record (SOURCE_DATE_EPOCH).
  const char* const THE_REFERENCE_EPOCH = "1700000000";

  struct Case
  {
    const char* Name;
    std::vector<TopoDS_Shape> Transfers; //!< one product each
    const char* Expected;                //!< in tests/data/step_write
  };
}

// What the writer makes of shapes must not change with how fast it makes
// it: the writer road and the generic road write the reference bytes.
// The part has planes, cylinders, tori, circles, lines and B-spline edges
// with their pcurves.
TEST(STEPControl_ActorWrite, WritesTheReferenceBytesByEveryRoad)
{
  StepWrite_TestTools::ScopedParameter aSchema("write.step.schema", "AP214IS");
  const Exchange_TestTools::ScopedEpoch anEpoch(THE_REFERENCE_EPOCH);
  const TopoDS_Shape aPart = samplePart();
  TopoDS_Compound aTwice;
  BRep_Builder().MakeCompound(aTwice);
  BRep_Builder().Add(aTwice, aPart);
  BRep_Builder().Add(aTwice, moved(aPart, 250.0));
  const Case aCases[] = {
    // Two products, the second sharing no geometry with the first.
    { "part_then_moved_part", { aPart, moved(aPart, 250.0) }, "ftc_11_two_products.stp" },
    // One product placing the same part twice.
    { "part_placed_twice", { aTwice }, "ftc_11_placed_twice.stp" },
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    const std::string anExpected = bytesOf(std::string(ZELVORA_TEST_DATA) + "/step_write/" + aCase.Expected);
    EXPECT_FALSE(anExpected.empty());

    const std::string aPath = roadFile("writer", aCase.Expected);
    {
      STEPControl_Writer aWriter;
      for (const TopoDS_Shape& aShape : aCase.Transfers)
        ASSERT_EQ(aWriter.Transfer(aShape, STEPControl_AsIs), IFSelect_RetDone);
      ASSERT_EQ(aWriter.Write(aPath.c_str()), IFSelect_RetDone);
    }
    EXPECT_TRUE(bytesOf(aPath) == anExpected) << "the writer road wrote other bytes: " << aPath;

    const std::string aGenericPath = roadFile("generic", aCase.Expected);
    {
      XSControl_Writer aWriter("STEP");
      for (const TopoDS_Shape& aShape : aCase.Transfers)
        ASSERT_EQ(aWriter.TransferShape(aShape, STEPControl_AsIs), IFSelect_RetDone);
      ASSERT_EQ(aWriter.WriteFile(aGenericPath.c_str()), IFSelect_RetDone);
    }
    EXPECT_TRUE(bytesOf(aGenericPath) == anExpected) << "the generic road wrote other bytes: " << aGenericPath;
    // Kept to compare when they differ.
    if (!HasFailure())
    {
      std::filesystem::remove_all(std::filesystem::path(aPath).parent_path());
      std::filesystem::remove_all(std::filesystem::path(aGenericPath).parent_path());
    }
  }
}

// The norm's controller is shared by every session: two sessions writing
// in turn each keep the context of their own model (one application
// context, products numbered on), and a session's model is freed with the
// session, not kept by the controller until the next transfer.
TEST(STEPControl_Controller, SessionsWriteInTurnAndTheirModelsAreFreedWithThem)
{
  StepWrite_TestTools::ScopedParameter aSchema("write.step.schema", "AP214IS");
  const Exchange_TestTools::ScopedEpoch anEpoch(THE_REFERENCE_EPOCH);
  const TopoDS_Shape aPart = samplePart();
  const std::string anExpected = bytesOf(std::string(ZELVORA_TEST_DATA) + "/step_write/ftc_11_two_products.stp");
  const std::string aPaths[2] = { roadFile("in_turn_a", "ftc_11_two_products.stp"),
                                  roadFile("in_turn_b", "ftc_11_two_products.stp") };
  quorvane::handle<Interface_InterfaceModel> aModels[2];
  {
    XSControl_Writer aWriters[2] = { XSControl_Writer("STEP"), XSControl_Writer("STEP") };
    for (const TopoDS_Shape& aShape : { aPart, moved(aPart, 250.0) })
      for (XSControl_Writer& aWriter : aWriters)
        ASSERT_EQ(aWriter.TransferShape(aShape, STEPControl_AsIs), IFSelect_RetDone);
    for (int i = 0; i < 2; ++i)
    {
      ASSERT_EQ(aWriters[i].WriteFile(aPaths[i].c_str()), IFSelect_RetDone);
      aModels[i] = aWriters[i].Model();
    }
  }
  for (int i = 0; i < 2; ++i)
  {
    EXPECT_TRUE(bytesOf(aPaths[i]) == anExpected) << aPaths[i];
    EXPECT_EQ(aModels[i]->GetRefCount(), 1) << "model " << i << " is still held";
    if (!HasFailure())
      std::filesystem::remove_all(std::filesystem::path(aPaths[i]).parent_path());
  }
}
