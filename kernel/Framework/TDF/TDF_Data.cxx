#include <TDF_Data.hxx>

#include <Standard_DomainError.hxx>
#include <Standard_ImmutableObject.hxx>
#include <Standard_NullObject.hxx>
#include <TDF_AttributeRecord.hxx>
#include <TDF_Delta.hxx>
#include <TDF_DeltaOnAddition.hxx>
#include <TDF_DeltaOnForget.hxx>
#include <TDF_DeltaOnModification.hxx>
#include <TDF_DeltaOnResume.hxx>
#include <TDF_LabelNode.hxx>

#include <algorithm>

namespace
{
  //! Switches the data into undo mode for a scope, so hooks stay silent.
  class UndoModeSentry
  {
  public:
    explicit UndoModeSentry(Standard_Boolean& theFlag) : myFlag(theFlag), mySaved(theFlag) { myFlag = Standard_False; }
    ~UndoModeSentry() { myFlag = mySaved; }
    UndoModeSentry(const UndoModeSentry&) = delete;
    UndoModeSentry& operator=(const UndoModeSentry&) = delete;

  private:
    Standard_Boolean& myFlag;
    Standard_Boolean  mySaved;
  };
}

TDF_Data::TDF_Data()
: myRoot(new TDF_LabelNode()),
  myTransaction(0),
  myTime(0),
  myLastRecordId(0),
  myTouched(1),
  myNotUndoMode(Standard_True),
  myAllowModification(Standard_True)
{
  myRoot->Data = this;
}

TDF_Data::~TDF_Data()
{
  myTouched.clear();
  // Attributes may outlive the data through handles kept elsewhere: they are
  // detached first. The walk is iterative so that deep trees cannot exhaust the stack.
  std::vector<TDF_LabelNode*> aStack(1, myRoot);
  while (!aStack.empty())
  {
    TDF_LabelNode* aNode = aStack.back();
    aStack.pop_back();
    aStack.insert(aStack.end(), aNode->Children.begin(), aNode->Children.end());
    for (const quorvane::handle<TDF_Attribute>& anAttribute : aNode->Attributes)
    {
      anAttribute->myLabelNode = nullptr;
      anAttribute->myTransaction = 0;
      anAttribute->myRecord.reset();
    }
    delete aNode;
  }
}

Standard_Integer TDF_Data::OpenTransaction()
{
  ++myTransaction;
  myTouched.resize(static_cast<std::size_t>(myTransaction) + 1);
  return myTransaction;
}

quorvane::handle<TDF_Delta> TDF_Data::CommitTransaction(const Standard_Boolean theWithDelta)
{
  if (myTransaction == 0)
    return quorvane::handle<TDF_Delta>();

  quorvane::handle<TDF_Delta> aDelta;
  if (theWithDelta)
    aDelta = new TDF_Delta();

  const Standard_Integer aLevel = myTransaction;
  std::vector<TouchedAttribute> aTouched;
  aTouched.swap(myTouched[aLevel]);
  myTouched.pop_back();
  myTransaction = aLevel - 1;

  Standard_Boolean hasChanges = Standard_False;
  for (const TouchedAttribute& anEntry : aTouched)
  {
    const quorvane::handle<TDF_Attribute>& anAttribute = anEntry.Attribute;
    TDF_AttributeRecord* aRecord = anAttribute->myRecord.get();
    if (aRecord == nullptr || aRecord->Id != anEntry.RecordId)
      continue; // removed or re-added since
    hasChanges = Standard_True;

    if (!aDelta.IsNull())
    {
      if (!aRecord->Existed)
      {
        if (anAttribute->IsValid())
          aDelta->AddAttributeDelta(new TDF_DeltaOnAddition(anAttribute));
      }
      else
      {
        if (!aRecord->Content.IsNull())
          aDelta->AddAttributeDelta(new TDF_DeltaOnModification(anAttribute, aRecord->Content));
        if (aRecord->WasValid && anAttribute->myIsForgotten)
          aDelta->AddAttributeDelta(new TDF_DeltaOnForget(anAttribute));
        else if (!aRecord->WasValid && !anAttribute->myIsForgotten)
          aDelta->AddAttributeDelta(new TDF_DeltaOnResume(anAttribute));
      }
    }

    if (aLevel == 1)
    {
      // Nothing can be aborted any more: drop the history and the forgotten.
      anAttribute->myRecord.reset();
      anAttribute->myTransaction = 0;
      if (anAttribute->myIsForgotten && anAttribute->myLabelNode != nullptr && myNotUndoMode)
        removeAttribute(anAttribute);
    }
    else if (aRecord->Previous && aRecord->PrevTransaction == aLevel - 1)
    {
      // The enclosing level already knows its starting state; keep that one,
      // with the content copy of this level when it had none.
      std::unique_ptr<TDF_AttributeRecord> aPrevious = std::move(aRecord->Previous);
      if (aPrevious->Existed && aPrevious->Content.IsNull())
        aPrevious->Content = aRecord->Content;
      anAttribute->myRecord = std::move(aPrevious);
      anAttribute->myTransaction = aLevel - 1;
    }
    else
    {
      // Untouched by the enclosing level until now: this starting state is its own.
      anAttribute->myTransaction = aLevel - 1;
      myTouched[aLevel - 1].push_back(anEntry);
    }
  }

  if (aLevel == 1 && hasChanges)
  {
    // Only real changes move the time, so that an empty command does not
    // make the last undo step inapplicable.
    if (!aDelta.IsNull())
      aDelta->Validity(myTime, myTime + 1);
    ++myTime;
  }
  else if (!aDelta.IsNull())
  {
    aDelta->Validity(myTime, myTime);
  }
  return aDelta;
}

quorvane::handle<TDF_Delta> TDF_Data::CommitUntil(const Standard_Integer theUntilTransaction)
{
  quorvane::handle<TDF_Delta> aDelta;
  const Standard_Integer anUntil = std::max(theUntilTransaction, 1);
  while (myTransaction >= anUntil)
    aDelta = CommitTransaction(Standard_True);
  return aDelta;
}

void TDF_Data::AbortTransaction()
{
  if (myTransaction == 0)
    return;
  quorvane::handle<TDF_Delta> aDelta;
  {
    // Forgotten attributes stay in place so that undoing puts them back where they were.
    UndoModeSentry aSentry(myNotUndoMode);
    aDelta = CommitTransaction(Standard_True);
  }
  applyBackwards(aDelta);
  myTime = aDelta->BeginTime();
}

void TDF_Data::AbortUntil(const Standard_Integer theUntilTransaction)
{
  const Standard_Integer anUntil = std::max(theUntilTransaction, 1);
  while (myTransaction >= anUntil)
    AbortTransaction();
}

Standard_Boolean TDF_Data::IsApplicable(const quorvane::handle<TDF_Delta>& theDelta) const
{
  return !theDelta.IsNull() && theDelta->IsApplicable(myTime);
}

quorvane::handle<TDF_Delta> TDF_Data::Undo(const quorvane::handle<TDF_Delta>& theDelta,
                                           const Standard_Boolean theWithDelta)
{
  if (!IsApplicable(theDelta))
    return quorvane::handle<TDF_Delta>();
  OpenTransaction();
  try
  {
    applyBackwards(theDelta);
  }
  catch (...)
  {
    AbortTransaction();
    throw;
  }
  quorvane::handle<TDF_Delta> aNewDelta = CommitTransaction(theWithDelta);
  if (!aNewDelta.IsNull())
  {
    aNewDelta->Validity(theDelta->EndTime(), theDelta->BeginTime());
    aNewDelta->SetName(theDelta->Name());
  }
  myTime = theDelta->BeginTime();
  return aNewDelta;
}

void TDF_Data::applyBackwards(const quorvane::handle<TDF_Delta>& theDelta)
{
  UndoModeSentry aSentry(myNotUndoMode);
  std::vector<quorvane::handle<TDF_AttributeDelta>> aDeltas;
  for (const quorvane::handle<TDF_AttributeDelta>& anAttDelta : theDelta->AttributeDeltas())
    aDeltas.push_back(anAttDelta);
  for (auto anIter = aDeltas.rbegin(); anIter != aDeltas.rend(); ++anIter)
  {
    (*anIter)->Attribute()->BeforeUndo(*anIter);
    (*anIter)->Apply();
  }
  for (auto anIter = aDeltas.rbegin(); anIter != aDeltas.rend(); ++anIter)
    (*anIter)->Attribute()->AfterUndo(*anIter);
}

void TDF_Data::checkModification() const
{
  if (!myAllowModification)
    throw Standard_ImmutableObject("TDF_Data: modification of attributes is not allowed");
}

TDF_AttributeRecord* TDF_Data::touch(TDF_Attribute* theAttribute)
{
  if (myTransaction == 0)
    return nullptr;
  if (theAttribute->myTransaction < myTransaction || !theAttribute->myRecord)
  {
    std::unique_ptr<TDF_AttributeRecord> aRecord(new TDF_AttributeRecord());
    aRecord->Id              = ++myLastRecordId;
    aRecord->PrevTransaction = theAttribute->myTransaction;
    aRecord->Existed         = true;
    aRecord->WasValid        = !theAttribute->myIsForgotten;
    aRecord->Previous        = std::move(theAttribute->myRecord);
    theAttribute->myRecord      = std::move(aRecord);
    theAttribute->myTransaction = myTransaction;
    myTouched[myTransaction].push_back(TouchedAttribute{theAttribute, theAttribute->myRecord->Id});
  }
  return theAttribute->myRecord.get();
}

void TDF_Data::backup(TDF_Attribute* theAttribute)
{
  checkModification();
  TDF_AttributeRecord* aRecord = touch(theAttribute);
  if (aRecord != nullptr && aRecord->Existed && aRecord->Content.IsNull())
    aRecord->Content = theAttribute->BackupCopy();
}

void TDF_Data::addAttribute(TDF_LabelNode* theNode, const quorvane::handle<TDF_Attribute>& theAttribute,
                            const Standard_Boolean theAppend)
{
  if (theAttribute.IsNull())
    throw Standard_NullObject("TDF_Label::AddAttribute: null attribute");
  if (theAttribute->myLabelNode != nullptr)
    throw Standard_DomainError("TDF_Label::AddAttribute: the attribute is already on a label");
  checkFreeID(theNode, theAttribute->ID(), "TDF_Label::AddAttribute: the label already has an attribute with this ID");
  checkModification();
  attach(theNode, theAttribute, theAppend);
  if (myNotUndoMode)
    theAttribute->AfterAddition();
}

void TDF_Data::checkFreeID(const TDF_LabelNode* theNode, const Standard_GUID& theID, const char* theMessage) const
{
  for (const quorvane::handle<TDF_Attribute>& anOther : theNode->Attributes)
  {
    if (!anOther->myIsForgotten && anOther->ID() == theID)
      throw Standard_DomainError(theMessage);
  }
}

void TDF_Data::attach(TDF_LabelNode* theNode, const quorvane::handle<TDF_Attribute>& theAttribute,
                      const Standard_Boolean theAppend)
{
  if (theAppend)
    theNode->Attributes.push_back(theAttribute);
  else
    theNode->Attributes.insert(theNode->Attributes.begin(), theAttribute);
  theAttribute->myLabelNode   = theNode;
  theAttribute->myIsForgotten = Standard_False;
  theAttribute->myRecord.reset();
  theAttribute->myTransaction = myTransaction;
  if (myTransaction > 0)
  {
    std::unique_ptr<TDF_AttributeRecord> aRecord(new TDF_AttributeRecord());
    aRecord->Id       = ++myLastRecordId;
    aRecord->Existed  = false;
    aRecord->WasValid = false;
    theAttribute->myRecord = std::move(aRecord);
    myTouched[myTransaction].push_back(TouchedAttribute{theAttribute, theAttribute->myRecord->Id});
  }
}

void TDF_Data::forgetAttribute(TDF_LabelNode* theNode, const quorvane::handle<TDF_Attribute>& theAttribute)
{
  if (theAttribute.IsNull())
    throw Standard_NullObject("TDF_Label::ForgetAttribute: null attribute");
  if (theAttribute->myLabelNode != theNode)
    throw Standard_DomainError("TDF_Label::ForgetAttribute: the attribute is not on this label");
  if (theAttribute->myIsForgotten)
    return;
  checkModification();
  if (myNotUndoMode)
    theAttribute->BeforeForget();
  const TDF_AttributeRecord* aRecord = touch(theAttribute.get());
  if (aRecord == nullptr || !aRecord->Existed)
  {
    // Outside a transaction, or added in this one: nothing to come back to.
    removeAttribute(theAttribute);
    return;
  }
  theAttribute->myIsForgotten = Standard_True;
}

void TDF_Data::resumeAttribute(TDF_LabelNode* theNode, const quorvane::handle<TDF_Attribute>& theAttribute)
{
  if (theAttribute.IsNull())
    throw Standard_NullObject("TDF_Label::ResumeAttribute: null attribute");
  if (theAttribute->IsValid())
  {
    if (theAttribute->myLabelNode != theNode)
      throw Standard_DomainError("TDF_Label::ResumeAttribute: the attribute is on another label");
    return;
  }
  if (theAttribute->myLabelNode != nullptr && theAttribute->myLabelNode != theNode)
    throw Standard_DomainError("TDF_Label::ResumeAttribute: the attribute is on another label");
  checkFreeID(theNode, theAttribute->ID(), "TDF_Label::ResumeAttribute: the label already has an attribute with this ID");
  checkModification();

  if (theAttribute->myLabelNode == nullptr)
  {
    // Removed for good earlier (a forget committed outside any transaction):
    // it comes back as a new attribute of this level.
    attach(theNode, theAttribute, Standard_True);
  }
  else
  {
    touch(theAttribute.get());
    theAttribute->myIsForgotten = Standard_False;
  }
  if (myNotUndoMode)
    theAttribute->AfterResume();
}

void TDF_Data::removeAttribute(const quorvane::handle<TDF_Attribute>& theAttribute)
{
  // Keep the attribute alive while it leaves the label's list.
  const quorvane::handle<TDF_Attribute> anAttribute = theAttribute;
  TDF_LabelNode* aNode = anAttribute->myLabelNode;
  if (aNode == nullptr)
    return;
  if (myNotUndoMode)
    anAttribute->BeforeRemoval();
  std::vector<quorvane::handle<TDF_Attribute>>& aList = aNode->Attributes;
  for (auto anIter = aList.begin(); anIter != aList.end(); ++anIter)
  {
    if (anIter->get() == anAttribute.get())
    {
      aList.erase(anIter);
      break;
    }
  }
  anAttribute->myLabelNode   = nullptr;
  anAttribute->myRecord.reset();
  anAttribute->myTransaction = 0;
  anAttribute->myIsForgotten = Standard_True;
}

Standard_OStream& TDF_Data::Dump(Standard_OStream& theStream) const
{
  theStream << "TDF_Data: transaction " << myTransaction << ", time " << myTime << "\n";
  std::vector<const TDF_LabelNode*> aStack(1, myRoot);
  while (!aStack.empty())
  {
    const TDF_LabelNode* aNode = aStack.back();
    aStack.pop_back();
    for (auto anIter = aNode->Children.rbegin(); anIter != aNode->Children.rend(); ++anIter)
      aStack.push_back(*anIter);
    TDF_Label(const_cast<TDF_LabelNode*>(aNode)).Dump(theStream);
  }
  return theStream;
}
