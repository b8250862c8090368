#include <StepData_Entity.hxx>

#include <Standard_OutOfRange.hxx>
#include <Standard_TypeMismatch.hxx>

#include <gtest/gtest.h>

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
