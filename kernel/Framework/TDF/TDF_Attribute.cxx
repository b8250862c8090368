#include <TDF_Attribute.hxx>

#include <TDF_AttributeRecord.hxx>
#include <TDF_Data.hxx>
#include <TDF_LabelNode.hxx>
#include <TDF_Tool.hxx>

TDF_Attribute::TDF_Attribute()
: myLabelNode(nullptr),
  myTransaction(0),
  myIsForgotten(Standard_False)
{
}

TDF_Attribute::~TDF_Attribute() = default;

Standard_Boolean TDF_Attribute::IsNew() const
{
  return myLabelNode != nullptr && myRecord && !myRecord->Existed
      && myTransaction == myLabelNode->Data->Transaction();
}

Standard_Boolean TDF_Attribute::IsBackuped() const
{
  return myLabelNode != nullptr && myRecord && myTransaction == myLabelNode->Data->Transaction()
      && (!myRecord->Existed || !myRecord->Content.IsNull());
}

void TDF_Attribute::Backup()
{
  // An attribute on no label has no history to keep.
  if (myLabelNode != nullptr)
    myLabelNode->Data->backup(this);
}

quorvane::handle<TDF_Attribute> TDF_Attribute::BackupCopy() const
{
  quorvane::handle<TDF_Attribute> aCopy = NewEmpty();
  aCopy->Restore(this);
  return aCopy;
}

Standard_Boolean TDF_Attribute::AfterRetrieval(const Standard_Boolean)
{
  return Standard_True;
}

Standard_Boolean TDF_Attribute::BeforeUndo(const quorvane::handle<TDF_AttributeDelta>&, const Standard_Boolean)
{
  return Standard_True;
}

Standard_Boolean TDF_Attribute::AfterUndo(const quorvane::handle<TDF_AttributeDelta>&, const Standard_Boolean)
{
  return Standard_True;
}

void TDF_Attribute::References(const quorvane::handle<TDF_DataSet>&) const
{
}

Standard_OStream& TDF_Attribute::Dump(Standard_OStream& theStream) const
{
  theStream << DynamicType()->Name() << " " << ID();
  if (myLabelNode != nullptr)
    theStream << " on " << TDF_Tool::Entry(Label());
  if (myIsForgotten)
    theStream << " (forgotten)";
  return theStream;
}
