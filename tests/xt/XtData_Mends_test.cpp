#include "XtTestTools.h"

#include <XtAttributes_AttribDef.h>
#include <XtAttributes_Attribute.h>
#include <XtAttributes_CharValues.h>
#include <XtData_Model.h>
#include <XtGeom_GeometricOwner.h>
#include <XtGeom_Line.h>
#include <XtTopoDS_Fin.h>
#include <XtTopoDS_Loop.h>

#include <Interface_EntityIterator.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

namespace
{

  // A LINE node of the 13006 layout with index theIndex.
  std::string lineNode(int theIndex, const std::string& theCoords)
  {
    return "30 " + std::to_string(theIndex) + " 7 0 0 0 0 0 +" + theCoords + "0 0 1 ";
  }


  template <class T>
  quorvane::handle<T> first(const quorvane::handle<XtData_Model>& theModel)
  {
    for (int i = 1; i <= theModel->NbEntities(); ++i)
    {
      if (const quorvane::handle<T> aFound = quorvane::handle<T>::DownCast(theModel->Value(i)))
      {
        return aFound;
      }
    }
    return nullptr;
  }
}

//! Counts that the rest of the stream cannot hold fail before any array is
//! made; negative ones read nothing.
struct CountCase
{
  const char* Name;
  std::string Node;
  int Result;
};

class XtData_Counts : public testing::TestWithParam<CountCase>
{
};

TEST_P(XtData_Counts, AgainstTheBytesLeft)
{
  quorvane::handle<XtData_Model> aModel;
  EXPECT_EQ(GetParam().Result, XtTest::ReadModel(XtTest::Front("SCH_1300000_13006") + GetParam().Node + "1 0 ", aModel));
}

INSTANTIATE_TEST_SUITE_P(
  LengthWords, XtData_Counts,
  testing::Values(CountCase{"Fits", "84 5 2 abcde", 0},
                  CountCase{"HugeCharacters", "84 2000000000 2 abcde", -1},
                  CountCase{"HugeReals", "83 1500000000 2 1 2 ", -1},
                  // 51 GB of vectors: more than the machine can give.
                  CountCase{"HugeVectors", "41 2147483647 2 S1 2 3 ", -1},
                  CountCase{"NegativeReadsNothing", "84 -5 2 ", 0}),
  [](const testing::TestParamInfo<CountCase>& theInfo) { return std::string(theInfo.param.Name); });

TEST(XtData_Mends, RingWalksEndOnCyclesThatMissTheirStart)
{
  // A loop whose fin ring closes on its second fin, not on the first.
  quorvane::handle<XtTopoDS_Loop> aLoop = new XtTopoDS_Loop();
  quorvane::handle<XtTopoDS_Fin> aFins[3] = {new XtTopoDS_Fin(), new XtTopoDS_Fin(), new XtTopoDS_Fin()};
  aLoop->halfedge = aFins[0];
  aFins[0]->forward = aFins[1];
  aFins[1]->forward = aFins[2];
  aFins[2]->forward = aFins[1];
  Interface_EntityIterator aFinIter;
  aLoop->OwnShared(aFinIter);
  EXPECT_EQ(3, aFinIter.NbEntities());

  // An owner ring A -> B -> C -> B and an attribute chain that loops.
  quorvane::handle<XtGeom_Line> aLine = new XtGeom_Line();
  quorvane::handle<XtGeom_GeometricOwner> aRing[3] = {new XtGeom_GeometricOwner(), new XtGeom_GeometricOwner(), new XtGeom_GeometricOwner()};
  aRing[0]->next = aRing[1];
  aRing[1]->next = aRing[2];
  aRing[2]->next = aRing[1];
  aLine->geometric_owner = aRing[0];
  quorvane::handle<XtAttributes_Attribute> anAttributes[2] = {new XtAttributes_Attribute(), new XtAttributes_Attribute()};
  anAttributes[0]->next = anAttributes[1];
  anAttributes[1]->next = anAttributes[0];
  aLine->attributes_features = anAttributes[0];
  quorvane::handle<XtAttributes_AttribDef> aDefinition = new XtAttributes_AttribDef();
  aDefinition->next = aDefinition;
  anAttributes[0]->definition = aDefinition;
  Interface_EntityIterator aLineIter;
  aLine->OwnShared(aLineIter);
  EXPECT_EQ(5, aLineIter.NbEntities());
  Interface_EntityIterator anAttributeIter;
  anAttributes[0]->OwnShared(anAttributeIter);
  EXPECT_EQ(1, anAttributeIter.NbEntities());
  for (auto& aFin : aFins) aFin->ClearPointers();
  for (auto& anOwner : aRing) anOwner->ClearPointers();
  for (auto& anAttribute : anAttributes) anAttribute->ClearPointers();
  aDefinition->ClearPointers();
}

TEST(XtData_Mends, CharactersAndRealsSurviveARoundTrip)
{
  const char* const aText = "a\\b\nc\rd";
  const double aCoords[3] = {0.1 + 0.2, 1.0 / 3.0, -2.718281828459045e-7};
  std::ostringstream aCoordText;
  aCoordText.precision(17);
  for (double aCoord : aCoords)
  {
    aCoordText << aCoord << ' ';
  }
  std::string aBytes = XtTest::Front("SCH_1300000_13006") + lineNode(1, aCoordText.str()) + "84 7 2 a\\\\b\\nc\\rd1 0 ";
  quorvane::handle<XtData_Model> aModel;
  ASSERT_EQ(0, XtTest::ReadModel(aBytes, aModel));
  aModel->Header()->SetSchemaNumber(13006);
  std::ostringstream aWritten;
  ASSERT_EQ(0, aModel->Write(aWritten));
  quorvane::handle<XtData_Model> aBack;
  ASSERT_EQ(0, XtTest::ReadModel(aWritten.str(), aBack));
  const quorvane::handle<XtAttributes_CharValues> aChars = first<XtAttributes_CharValues>(aBack);
  ASSERT_FALSE(aChars.IsNull());
  EXPECT_EQ(std::string(aText), std::string(&aChars->values->Value(1)));
  const quorvane::handle<XtGeom_Line> aLine = first<XtGeom_Line>(aBack);
  ASSERT_FALSE(aLine.IsNull());
  EXPECT_EQ(aCoords[0], aLine->pvec.X());
  EXPECT_EQ(aCoords[1], aLine->pvec.Y());
  EXPECT_EQ(aCoords[2], aLine->pvec.Z());
}

TEST(XtData_Mends, WriteKeepsAnEntityOfAHighIndex)
{
  // One entity under index 7: more than the entity count.
  quorvane::handle<XtData_Model> aModel;
  ASSERT_EQ(0, XtTest::ReadModel(XtTest::Front("SCH_1300000_13006") + lineNode(7, "1 2 3 ") + "1 0 ", aModel));
  ASSERT_EQ(1, aModel->NbEntities());
  aModel->Header()->SetSchemaNumber(13006);
  std::ostringstream aWritten;
  ASSERT_EQ(0, aModel->Write(aWritten));
  quorvane::handle<XtData_Model> aBack;
  ASSERT_EQ(0, XtTest::ReadModel(aWritten.str(), aBack));
  EXPECT_EQ(1, aBack->NbEntities());
}

TEST(XtData_Mends, AnEntityThatLostItsIndexIsClearedWithTheModel)
{
  quorvane::handle<XtTopoDS_Fin> aKept = new XtTopoDS_Fin();
  quorvane::handle<XtTopoDS_Fin> aLost = new XtTopoDS_Fin();
  aLost->forward = aLost;
  {
    quorvane::handle<XtData_Model> aModel = new XtData_Model();
    EXPECT_EQ(0, aModel->Add(aKept, 3));
    EXPECT_EQ(3, aModel->Add(aLost, 3));
    EXPECT_EQ(aKept, aModel->GetEntity(3));
  }
  EXPECT_TRUE(aLost->forward.IsNull());
}

TEST(XtData_Mends, ChangesAgainstAnExactBaseAreAppliedThere)
{
  // A BODY unchanged from 13006 ("255"), in a file whose own schema 31100
  // is built in but only approximate: its BODY has more fields.
  std::string aBody = "12 255 1 0 0 0 0 0 0 0 ? ? 0 0 0 0 0 0 0 0 0 0 0 0 0 0 ";
  quorvane::handle<XtData_Model> aModel;
  EXPECT_EQ(0, XtTest::ReadModel(XtTest::Front("SCH_3110000_31100_13006", "189 ") + aBody + "1 0 ", aModel));
  EXPECT_EQ(1, aModel->NbEntities());
}

TEST(XtData_Mends, DamagedCyclesAreFreedWithTheModel)
{
  // Inputs whose pointers close cycles through fields that ClearPointers
  // leaves (found by the fuzz target): once the model goes, nothing but
  // the test's own handles keeps any entity.
  for (const char* aName : {"crash_cycle_6eed4eb6.x_t", "crash_cycle_701f120e.x_t"})
  {
    SCOPED_TRACE(aName);
    std::vector<quorvane::handle<Standard_Transient>> aHeld;
    {
      quorvane::handle<XtData_Model> aModel;
      XtTest::ReadModel(XtTest::ReadFile(std::string(ZELVORA_TEST_DATA) + "/corpus/xt_read/" + aName), aModel);
      ASSERT_GT(aModel->NbEntities(), 0);
      for (int i = 1; i <= aModel->NbEntities(); ++i)
      {
        aHeld.push_back(aModel->Value(i));
      }
    }
    for (const quorvane::handle<Standard_Transient>& anEntity : aHeld)
    {
      EXPECT_EQ(1, anEntity->GetRefCount()) << anEntity->DynamicType()->Name();
    }
  }
}
