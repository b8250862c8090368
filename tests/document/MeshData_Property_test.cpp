#include "DocumentTestTools.h"

#include <MeshData_TextureMapProperty.h>
#include <MeshData_Vec3Property.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

using namespace DocumentTest;

namespace
{
  quorvane::handle<MeshData_ScalarProperty> scalar(const char* theName, const int theStep,
                                                   const MeshData_Property::MappingType theMapping =
                                                     MeshData_Property::MappingType_Nodal)
  {
    quorvane::handle<MeshData_ScalarProperty> aProp = new MeshData_ScalarProperty(theName, theMapping, 4);
    aProp->myTimeStep = theStep;
    return aProp;
  }

  int idNumber(const TCollection_AsciiString& theId)
  {
    return TCollection_AsciiString(theId.ToCString() + 5).IntegerValue();
  }
}

TEST(MeshData_Property, IdsFollowOneCounterWhateverTheClass)
{
  quorvane::handle<MeshData_ScalarProperty> aFirst = scalar("a", -1);
  quorvane::handle<MeshData_Vec3Property> aVec = new MeshData_Vec3Property("v", MeshData_Property::MappingType_Nodal, 256);
  quorvane::handle<MeshData_TextureMapProperty> aMarker =
    new MeshData_TextureMapProperty(MeshData_TextureMapProperty::Filter_Normal);
  quorvane::handle<MeshData_ScalarProperty> aLast = scalar("b", -1);

  ASSERT_TRUE(aFirst->myId.StartsWith("prop_"));
  EXPECT_EQ(idNumber(aFirst->myId) + 1, idNumber(aVec->myId));
  // The marker takes its channel's id but still advances the counter.
  EXPECT_EQ(TCollection_AsciiString("texprop_normal"), aMarker->myId);
  EXPECT_EQ(idNumber(aFirst->myId) + 3, idNumber(aLast->myId));
}

TEST(MeshData_Property, DefaultsOfNewQuantity)
{
  quorvane::handle<MeshData_ScalarProperty> aProp =
    new MeshData_ScalarProperty("Pressure", MeshData_Property::MappingType_Elemental, 256);
  EXPECT_EQ(TCollection_AsciiString("Pressure"), aProp->myName);
  EXPECT_EQ(0.0, aProp->myCSRangeFrom);
  EXPECT_EQ(1.0, aProp->myCSRangeTo);
  EXPECT_EQ(0.0, aProp->myTimeValue);
  EXPECT_EQ(-1, aProp->myTimeStep);
  EXPECT_EQ(MeshData_Property::MappingType_Elemental, aProp->myMapping);
  EXPECT_FALSE(aProp->myIsInversed);
  EXPECT_FALSE(aProp->HasRange());
  EXPECT_EQ(256, aProp->myValues.Increment());
  EXPECT_TRUE(aProp->myValues.IsEmpty());
}

TEST(MeshData_Property, TextureMarkersByChannel)
{
  struct Case
  {
    MeshData_TextureMapProperty::Filter Filter;
    const char* Name;
    const char* Id;
  };
  const Case aCases[] = {
    { MeshData_TextureMapProperty::Filter_Color, "Color", "texprop_color" },
    { MeshData_TextureMapProperty::Filter_Emissive, "Emissive", "texprop_emissive" },
    { MeshData_TextureMapProperty::Filter_Occlusion, "Occlusion", "texprop_occlusion" },
    { MeshData_TextureMapProperty::Filter_Normal, "Normal", "texprop_normal" },
    { MeshData_TextureMapProperty::Filter_NormalRGB, "Normal RGB", "texprop_normalrgb" },
    { MeshData_TextureMapProperty::Filter_MetalRoughness, "Metal-roughness", "texprop_metalroughness" },
    { MeshData_TextureMapProperty::Filter_MetalRoughnessRGB, "Metal-roughness RGB", "texprop_metalroughnessrgb" },
    { static_cast<MeshData_TextureMapProperty::Filter>(7), "", "" },
    { static_cast<MeshData_TextureMapProperty::Filter>(-1), "", "" },
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Id);
    MeshData_TextureMapProperty aMarker(aCase.Filter);
    EXPECT_EQ(TCollection_AsciiString(aCase.Name), aMarker.myName);
    EXPECT_EQ(TCollection_AsciiString(aCase.Id), aMarker.myId);
    EXPECT_EQ(MeshData_Property::MappingType_Nodal, aMarker.myMapping);
    EXPECT_EQ(0, aMarker.myValues.Increment());
    EXPECT_THROW(aMarker.myValues.Append(1.0f), Standard_ProgramError);
  }
  // Markers of one channel stand for the same quantity.
  MeshData_TextureMapProperty aOne(MeshData_TextureMapProperty::Filter_Color);
  MeshData_TextureMapProperty aTwo(MeshData_TextureMapProperty::Filter_Color);
  EXPECT_TRUE(aOne.IsSameQuantity(aTwo));
}

TEST(MeshData_Property, InitFillsValues)
{
  struct Case
  {
    int Count;
    int Expected;
  };
  for (const Case& aCase : { Case { 0, 0 }, Case { -2, 0 }, Case { 3, 3 }, Case { 300, 300 } })
  {
    SCOPED_TRACE(aCase.Count);
    quorvane::handle<MeshData_ScalarProperty> aProp = scalar("s", -1);
    aProp->myValues.Append(9.0f);
    aProp->Init(aCase.Count, 2.5f);
    ASSERT_EQ(aCase.Expected, aProp->myValues.Length());
    for (float aValue : aProp->myValues)
      EXPECT_EQ(2.5f, aValue);
    EXPECT_FALSE(aProp->HasRange());

    MeshData_Vec3Property aVec("v", MeshData_Property::MappingType_Nodal, 8);
    aVec.Init(aCase.Count, NCollection_Vec3<float>(1.0f, 2.0f, 3.0f), std::numeric_limits<float>::quiet_NaN());
    ASSERT_EQ(aCase.Expected, aVec.myVectors.Length());
    ASSERT_EQ(aCase.Expected, aVec.myValues.Length());
    for (int i = 0; i < aVec.myVectors.Length(); ++i)
    {
      EXPECT_EQ(2.0f, aVec.myVectors[i].y());
      EXPECT_TRUE(std::isnan(aVec.myValues[i]));
    }
  }
}

TEST(MeshData_Property, Vec3SetValueStoresLengthsAndRange)
{
  MeshData_Vec3Property aProp("v", MeshData_Property::MappingType_Nodal, 256);
  aProp.SetValue(5, gp_XYZ(3, 4, 0));
  ASSERT_EQ(6, aProp.myVectors.Length());
  ASSERT_EQ(6, aProp.myValues.Length());
  EXPECT_EQ(5.0f, aProp.myValues[5]);
  EXPECT_EQ(0.0f, aProp.myValues[0]);
  EXPECT_EQ(4.0f, aProp.myVectors[5].y());
  EXPECT_EQ(5.0, aProp.myMinValue);
  EXPECT_EQ(5.0, aProp.myMaxValue);

  aProp.SetValue(1, gp_XYZ(0, 0, 1));
  EXPECT_EQ(1.0, aProp.myMinValue);
  EXPECT_EQ(5.0, aProp.myMaxValue);

  aProp.SetValue(7, gp_XYZ(std::numeric_limits<double>::quiet_NaN(), 100, 0));
  EXPECT_EQ(8, aProp.myVectors.Length());
  EXPECT_EQ(6, aProp.myValues.Length());
  EXPECT_EQ(100.0f, aProp.myVectors[7].y());
  EXPECT_EQ(1.0, aProp.myMinValue);
  EXPECT_EQ(5.0, aProp.myMaxValue);
  EXPECT_THROW(aProp.myValues.Value(7), Standard_OutOfRange);
}

TEST(MeshData_Property, SortPutsStepLessFirstThenNameThenStep)
{
  std::vector<quorvane::handle<MeshData_ScalarProperty>> aProps = { scalar("b", 1), scalar("a", -1), scalar("a", 2),
                                                                     scalar("a", 1), scalar("", 4), scalar("b", -1) };
  std::stable_sort(aProps.begin(), aProps.end(), MeshData_Property::SortByTimestampLesser());
  const std::pair<const char*, int> anExpected[] = { { "a", -1 }, { "b", -1 }, { "", 4 }, { "a", 1 }, { "a", 2 }, { "b", 1 } };
  ASSERT_EQ(6u, aProps.size());
  for (size_t i = 0; i < aProps.size(); ++i)
  {
    EXPECT_EQ(TCollection_AsciiString(anExpected[i].first), aProps[i]->myName) << i;
    EXPECT_EQ(anExpected[i].second, aProps[i]->myTimeStep) << i;
  }

  // A strict ordering: never both a < b and b < a.
  const MeshData_Property::SortByTimestampLesser aLess;
  for (const auto& aA : aProps)
    for (const auto& aB : aProps)
      EXPECT_FALSE(aLess(aA, aB) && aLess(aB, aA));
}

TEST(MeshData_Data, QuantityLookupByNameTakesFirst)
{
  quorvane::handle<MeshData_Data> aMesh = MakeMesh({}, {}, true);
  quorvane::handle<MeshData_ScalarProperty> aFirst = scalar("T", 1);
  quorvane::handle<MeshData_ScalarProperty> aSecond = scalar("T", 2);
  quorvane::handle<MeshData_ScalarProperty> anElem = scalar("E", -1, MeshData_Property::MappingType_Elemental);
  aMesh->myNodalQuantities.Append(aFirst);
  aMesh->myNodalQuantities.Append(aSecond);
  aMesh->myElementalQuantities.Append(anElem);

  quorvane::handle<MeshData_ScalarProperty> aFound;
  EXPECT_TRUE(aMesh->FindNodalQuantity("T", aFound));
  EXPECT_EQ(aFirst, aFound);
  EXPECT_FALSE(aMesh->FindNodalQuantity("t", aFound));
  EXPECT_FALSE(aMesh->FindNodalQuantity("E", aFound));
  EXPECT_EQ(aFirst, aFound);
  EXPECT_TRUE(aMesh->FindElementalQuantity("E", aFound));
  EXPECT_EQ(anElem, aFound);
}

TEST(MeshData_Data, HasPropertyMatchesIdAndTimeStep)
{
  quorvane::handle<MeshData_Data> aMesh = MakeMesh({}, {}, true);
  quorvane::handle<MeshData_ScalarProperty> aStep3 = scalar("T", 3);
  quorvane::handle<MeshData_ScalarProperty> anElem = scalar("T", 3, MeshData_Property::MappingType_Elemental);
  aMesh->myNodalQuantities.Append(aStep3);
  aMesh->myElementalQuantities.Append(anElem);

  const auto sameIdAs = [](const quorvane::handle<MeshData_ScalarProperty>& theOther, const int theStep,
                           const MeshData_Property::MappingType theMapping)
  {
    quorvane::handle<MeshData_ScalarProperty> aProp = scalar("other name", theStep, theMapping);
    aProp->myId = theOther->myId;
    return aProp;
  };

  struct Case
  {
    const char* Name;
    quorvane::handle<MeshData_ScalarProperty> Query;
    quorvane::handle<MeshData_ScalarProperty> Expected;
  };
  const Case aCases[] = {
    { "same object", aStep3, aStep3 },
    { "same id and step from another mesh", sameIdAs(aStep3, 3, MeshData_Property::MappingType_Nodal), aStep3 },
    { "same id, other step", sameIdAs(aStep3, 2, MeshData_Property::MappingType_Nodal), nullptr },
    { "same name, other id", scalar("T", 3), nullptr },
    { "elemental list searched for elemental quantity",
      sameIdAs(anElem, 3, MeshData_Property::MappingType_Elemental), anElem },
    { "nodal quantity not found among elemental ones",
      sameIdAs(anElem, 3, MeshData_Property::MappingType_Nodal), nullptr },
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    EXPECT_EQ(aCase.Expected, aMesh->HasProperty(aCase.Query));
  }

  const quorvane::handle<MeshData_ScalarProperty> aNull;
  EXPECT_EQ(&aNull, &aMesh->HasProperty(aNull));
  // Misses share one null handle.
  EXPECT_EQ(&aMesh->HasProperty(scalar("x", 1)), &aMesh->HasProperty(scalar("y", 1)));
}
