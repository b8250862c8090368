#include <StepData_Blocks.pxx>
#include <StepData_Entity.hxx>

#include <Standard_OutOfRange.hxx>
#include <Standard_TypeMismatch.hxx>

#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <stdexcept>
#include <vector>

namespace
{
  // (1.5, 'text', #entity, LENGTH_MEASURE((2, .E.)))
  StepData_Field nested(const quorvane::handle<StepData_Entity>& theEntity)
  {
    std::vector<StepData_Field> anInner(2);
    anInner[0].SetInteger(2);
    anInner[1].SetText(StepData_ParamKind_Enum, "E");
    StepData_Field anInnerList;
    anInnerList.SetList(std::move(anInner));
    std::vector<StepData_Field> anItems(4);
    anItems[0].SetReal(1.5);
    anItems[1].SetText(StepData_ParamKind_Text, "text");
    anItems[2].SetEntity(theEntity);
    anItems[3].SetTyped("LENGTH_MEASURE", std::move(anInnerList));
    StepData_Field aField;
    aField.SetList(std::move(anItems));
    return aField;
  }
}

TEST(StepData_Field, CopiesAreDeepAndEntitiesCounted)
{
  const quorvane::handle<StepData_Entity> anEntity = new StepData_Entity();
  const Standard_Integer aBase = anEntity->GetRefCount();
  {
    StepData_Field aField = nested(anEntity);
    EXPECT_EQ(aBase + 1, anEntity->GetRefCount());
    StepData_Field aCopy = aField;
    EXPECT_EQ(aBase + 2, anEntity->GetRefCount());
    // Changing the copy leaves the original as it was.
    aCopy.ChangeItem(4).ChangeItem(1).ChangeItem(1).SetInteger(9);
    aCopy.ChangeItem(2).SetText(StepData_ParamKind_Text, "other");
    EXPECT_EQ(2, aField.Item(4).Item(1).Item(1).Integer());
    EXPECT_STREQ("text", aField.Item(2).Text().ToCString());
    EXPECT_STREQ("LENGTH_MEASURE", aField.Item(4).Text().ToCString());
    EXPECT_EQ(anEntity, aField.Item(3).Entity());
    // A field given one of its own items keeps that item's value.
    aCopy = aCopy.Item(4);
    EXPECT_EQ(StepData_ParamKind_Typed, aCopy.Kind());
    EXPECT_EQ(9, aCopy.Item(1).Item(1).Integer());
    EXPECT_EQ(aBase + 1, anEntity->GetRefCount());
    // A move takes the value and leaves an unset field.
    StepData_Field aMoved = std::move(aField);
    EXPECT_EQ(StepData_ParamKind_Unset, aField.Kind());
    EXPECT_EQ(4, aMoved.NbItems());
    EXPECT_EQ(aBase + 1, anEntity->GetRefCount());
    aMoved.ChangeItem(3).SetUnset();
    EXPECT_EQ(aBase, anEntity->GetRefCount());
  }
  EXPECT_EQ(aBase, anEntity->GetRefCount());
}

TEST(StepData_Field, WrongKindsAndIndicesRaise)
{
  StepData_Field aField;
  aField.SetReal(2.0);
  EXPECT_THROW(aField.Integer(), Standard_TypeMismatch);
  EXPECT_THROW(aField.Text(), Standard_TypeMismatch);
  EXPECT_THROW(aField.Entity(), Standard_TypeMismatch);
  EXPECT_THROW(aField.Item(1), Standard_OutOfRange);
  EXPECT_THROW(aField.SetText(StepData_ParamKind_List, "x"), Standard_TypeMismatch);
  aField.SetInteger(3);
  EXPECT_EQ(3.0, aField.Real());
  aField.SetText(StepData_ParamKind_Text, "");
  EXPECT_TRUE(aField.Text().IsEmpty());
  const quorvane::handle<StepData_Entity> anEntity = new StepData_Entity();
  StepData_Field aList = nested(anEntity);
  EXPECT_THROW(aList.Item(0), Standard_OutOfRange);
  EXPECT_THROW(aList.Item(5), Standard_OutOfRange);
  EXPECT_EQ(16u, sizeof(StepData_Field));
}

TEST(StepData_Entity, PartsKeepTheirOrderWhateverWayTheyCame)
{
  const quorvane::handle<StepData_Entity> aTarget = new StepData_Entity();
  const Standard_Integer aBase = aTarget->GetRefCount();
  const quorvane::handle<StepData_Entity> anEntity = new StepData_Entity();
  EXPECT_EQ(0, anEntity->NbParts());
  EXPECT_TRUE(anEntity->Type().IsEmpty());
  // Added one by one: a simple instance grows into a complex one.
  const char* aNames[] = { "BOUNDED_CURVE", "B_SPLINE_CURVE", "CURVE", "REPRESENTATION_ITEM" };
  for (const char* aName : aNames)
    anEntity->AddPart(aName).Fields.resize(1);
  anEntity->ChangePart(4).Fields[0].SetEntity(aTarget);
  ASSERT_EQ(4, anEntity->NbParts());
  EXPECT_TRUE(anEntity->IsComplex());
  for (Standard_Integer anIndex = 1; anIndex <= 4; ++anIndex)
    EXPECT_STREQ(aNames[anIndex - 1], anEntity->PartValue(anIndex).Type.ToCString());
  EXPECT_EQ(&anEntity->PartValue(3), anEntity->FindPart("CURVE"));
  EXPECT_EQ(nullptr, anEntity->FindPart("SURFACE"));
  EXPECT_THROW(anEntity->PartValue(5), Standard_OutOfRange);
  EXPECT_EQ(aBase + 1, aTarget->GetRefCount());
  // Replaced whole: by two parts, then by one simple part, then by none.
  std::vector<StepData_Entity::Part> aTwo(2);
  aTwo[0].Type = "A";
  aTwo[1].Type = "B";
  aTwo[1].Fields.resize(1);
  aTwo[1].Fields[0].SetEntity(aTarget);
  anEntity->SetParts(std::move(aTwo));
  ASSERT_EQ(2, anEntity->NbParts());
  EXPECT_STREQ("B", anEntity->PartValue(2).Type.ToCString());
  EXPECT_EQ(aBase + 1, aTarget->GetRefCount());
  std::vector<StepData_Field> aFields(3);
  aFields[2].SetReal(2.5);
  anEntity->SetSimple("POINT", std::move(aFields));
  ASSERT_EQ(1, anEntity->NbParts());
  EXPECT_FALSE(anEntity->IsComplex());
  EXPECT_STREQ("POINT", anEntity->Type().ToCString());
  EXPECT_EQ(2.5, anEntity->PartValue(1).Fields[2].Real());
  EXPECT_EQ(nullptr, anEntity->FindPart("B"));
  EXPECT_EQ(aBase, aTarget->GetRefCount());
  anEntity->SetParts({});
  EXPECT_EQ(0, anEntity->NbParts());
  EXPECT_THROW(anEntity->ChangePart(1), Standard_OutOfRange);
}

TEST(StepData_Field, ListsMovedFromARunOfFields)
{
  const quorvane::handle<StepData_Entity> anEntity = new StepData_Entity();
  const Standard_Integer aBase = anEntity->GetRefCount();
  std::vector<StepData_Field> aRun(3);
  aRun[0].SetInteger(1);
  aRun[1].SetEntity(anEntity);
  aRun[2].SetText(StepData_ParamKind_Text, "x");
  StepData_Field aList;
  aList.MoveList(aRun.data() + 1, 2);
  ASSERT_EQ(StepData_ParamKind_List, aList.Kind());
  ASSERT_EQ(2, aList.NbItems());
  EXPECT_EQ(anEntity, aList.Item(1).Entity());
  EXPECT_STREQ("x", aList.Item(2).Text().ToCString());
  // The run's fields are left unset; the reference moved, not copied.
  EXPECT_EQ(1, aRun[0].Integer());
  EXPECT_EQ(StepData_ParamKind_Unset, aRun[1].Kind());
  EXPECT_EQ(aBase + 1, anEntity->GetRefCount());
  aList.MoveList(nullptr, 0);
  EXPECT_EQ(StepData_ParamKind_List, aList.Kind());
  EXPECT_EQ(0, aList.NbItems());
  EXPECT_EQ(aBase, anEntity->GetRefCount());
}

namespace
{
  // The integers of theFields, -1 for a field that holds none.
  template <typename Fields>
  std::vector<int> valuesOf(const Fields& theFields)
  {
    std::vector<int> aValues;
    for (const StepData_Field& aField : theFields)
      aValues.push_back(aField.Kind() == StepData_ParamKind_Integer ? aField.Integer() : -1);
    return aValues;
  }

  StepData_Field integer(const int theValue)
  {
    StepData_Field aField;
    aField.SetInteger(theValue);
    return aField;
  }
}

// A part's fields behave as a vector of fields, whether the reader cut them
// from its blocks or code built them on the heap: random operations give
// what the same operations give on a std::vector, and a field of the part
// given back to it (growing moves the fields) keeps its value.
TEST(StepData_Fields, BehaveAsAVectorWhereverTheyLive)
{
  std::mt19937 aRandom(43);
  for (int aRound = 0; aRound < 200; ++aRound)
  {
    StepData_Blocks aBlocks;
    std::vector<StepData_Field> aRun;
    const int aFirstSize = static_cast<int>(aRandom() % 5);
    for (int anIndex = 0; anIndex < aFirstSize; ++anIndex)
      aRun.push_back(integer(1000 + anIndex));
    std::vector<StepData_Field> anExpected = aRun;
    StepData_Fields aFields;
    if (aRound % 2 == 0)
    {
      aFields.MoveFrom(aRun.data(), aRun.size(), aBlocks);
      EXPECT_EQ(StepData_Blocks::IsUsed() && aFirstSize > 0, aFields.IsInBlock());
      for (const StepData_Field& aField : aRun)
        EXPECT_EQ(StepData_ParamKind_Unset, aField.Kind()); // moved out
    }
    else
    {
      aFields = std::move(aRun);
    }
    for (int aStep = 0; aStep < 12; ++aStep)
    {
      const int aValue = aRound * 100 + aStep;
      switch (aRandom() % 7)
      {
        case 0: aFields.push_back(integer(aValue)); anExpected.push_back(integer(aValue)); break;
        case 1:
          if (!aFields.empty())
          {
            // Its own field, given back: growing may move it first.
            aFields.push_back(aFields.front());
            anExpected.push_back(anExpected.front());
          }
          break;
        case 2:
        {
          const size_t anAt = aFields.empty() ? 0 : aRandom() % (aFields.size() + 1);
          const StepData_Field aNew[] = { integer(aValue), integer(aValue + 50) };
          // The insertion may move the fields: where it points is read after it.
          const auto aPlace = aFields.insert(aFields.begin() + anAt, std::begin(aNew), std::end(aNew));
          EXPECT_EQ(aFields.begin() + anAt, aPlace);
          anExpected.insert(anExpected.begin() + static_cast<std::ptrdiff_t>(anAt), std::begin(aNew), std::end(aNew));
          break;
        }
        case 3:
        {
          // Its own fields appended to it.
          const std::vector<StepData_Field> aCopy = anExpected;
          aFields.insert(aFields.end(), aFields.begin(), aFields.end());
          anExpected.insert(anExpected.end(), aCopy.begin(), aCopy.end());
          break;
        }
        case 4:
        {
          const size_t aSize = aRandom() % 6;
          aFields.reserve(aSize + 2);
          ASSERT_GE(aFields.capacity(), aSize + 2);
          aFields.resize(aSize);
          anExpected.resize(aSize);
          break;
        }
        case 5:
        {
          const StepData_Fields aCopy = aFields;
          aFields = { integer(aValue) };
          EXPECT_EQ(std::vector<int>{ aValue }, valuesOf(aFields));
          aFields = aCopy;
          EXPECT_FALSE(aCopy.IsInBlock());
          break;
        }
        default:
        {
          StepData_Fields aMoved(std::move(aFields));
          EXPECT_TRUE(aFields.empty());
          aFields = std::move(aMoved);
          break;
        }
      }
      ASSERT_EQ(valuesOf(anExpected), valuesOf(aFields)) << "round " << aRound << " step " << aStep;
      ASSERT_LE(aFields.size(), aFields.capacity());
    }
    EXPECT_THROW(aFields.at(aFields.size()), std::out_of_range);
  }
}

// A part's fields cut from a block hold their references like any others:
// an entity they name lives as long as they do, wherever they are moved.
TEST(StepData_Fields, ReferencesInABlockAreCounted)
{
  const quorvane::handle<StepData_Entity> aTarget = new StepData_Entity();
  const Standard_Integer aBase = aTarget->GetRefCount();
  StepData_Fields aKept;
  {
    StepData_Blocks aBlocks;
    StepData_Field aRun[2];
    aRun[0].SetEntity(aTarget);
    aRun[1].SetText(StepData_ParamKind_Text, "name");
    StepData_Fields aFields;
    aFields.MoveFrom(aRun, 2, aBlocks);
    EXPECT_EQ(aBase + 1, aTarget->GetRefCount());
    aKept = std::move(aFields);
  }
  ASSERT_EQ(2u, aKept.size());
  EXPECT_EQ(aTarget, aKept[0].Entity());
  EXPECT_STREQ("name", aKept[1].Text().ToCString());
  aKept.push_back(aKept[0]); // out of the block onto the heap
  EXPECT_FALSE(aKept.IsInBlock());
  EXPECT_EQ(aBase + 2, aTarget->GetRefCount());
  aKept.clear();
  EXPECT_EQ(aBase, aTarget->GetRefCount());
}
