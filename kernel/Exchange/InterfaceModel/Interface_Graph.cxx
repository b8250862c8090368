#include <Interface_Graph.hxx>

#include <Interface_GTool.hxx>
#include <Interface_InterfaceError.hxx>
#include <Interface_InterfaceModel.hxx>
#include <Interface_ShareTool.hxx>
#include <Standard_OutOfRange.hxx>

#include <algorithm>
#include <iterator>

namespace
{
  Interface_GeneralLib libOfModel(const quorvane::handle<Interface_InterfaceModel>& theModel)
  {
    if (theModel.IsNull())
      return Interface_GeneralLib();
    if (!theModel->GTool().IsNull())
      return theModel->GTool()->Lib();
    quorvane::handle<Interface_Protocol> aProtocol = theModel->Protocol();
    if (aProtocol.IsNull())
      aProtocol = Interface_Protocol::Active();
    return aProtocol.IsNull() ? Interface_GeneralLib() : Interface_GeneralLib(aProtocol);
  }
}

Interface_Graph::Interface_Graph(const quorvane::handle<Interface_InterfaceModel>& theModel,
                                 const Interface_GeneralLib& theLib)
: myModel(theModel)
{
  evaluate(theLib);
}

Interface_Graph::Interface_Graph(const quorvane::handle<Interface_InterfaceModel>& theModel,
                                 const quorvane::handle<Interface_Protocol>& theProtocol)
: myModel(theModel)
{
  evaluate(Interface_GeneralLib(theProtocol));
}

Interface_Graph::Interface_Graph(const quorvane::handle<Interface_InterfaceModel>& theModel,
                                 const quorvane::handle<Interface_GTool>& theGTool)
: myModel(theModel)
{
  evaluate(theGTool.IsNull() ? libOfModel(theModel) : theGTool->Lib());
}

Interface_Graph::Interface_Graph(const quorvane::handle<Interface_InterfaceModel>& theModel)
: myModel(theModel)
{
  evaluate(libOfModel(theModel));
}

void Interface_Graph::evaluate(const Interface_GeneralLib& theLib)
{
  if (myModel.IsNull())
    throw Interface_InterfaceError("Interface_Graph : null model");
  myLib = theLib;
  const Standard_Integer aNb = myModel->NbEntities();
  myStatus.assign(aNb + 1, 0);
  myPresent.assign(aNb + 1, 0);
  myShareErrors.assign(aNb + 1, 0);
  myShareds.Start.assign(aNb + 2, 0);
  myShareds.Items.clear();
  // The entity that last listed each number: a container sharing a million
  // records is deduplicated in one pass, not by searching its list.
  std::vector<Standard_Integer> aListedBy(aNb + 1, 0);
  std::vector<Standard_Integer> aNbSharings(aNb + 1, 0);
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    myShareds.Start[i] = myShareds.Items.size();
    const quorvane::handle<Standard_Transient>& anEnt = myModel->Value(i);
    quorvane::handle<Interface_GeneralModule> aModule;
    Standard_Integer aCase = 0;
    if (!myLib.Select(anEnt, aModule, aCase))
      continue;
    Interface_EntityIterator aShared;
    aModule->FillShared(myModel, aCase, anEnt, aShared);
    for (aShared.Start(); aShared.More(); aShared.Next())
    {
      const Standard_Integer aNum = myModel->Number(aShared.Value());
      if (aNum == 0)
      {
        myShareErrors[i] = 1;
        continue;
      }
      if (aNum == i || aListedBy[aNum] == i)
        continue;
      aListedBy[aNum] = i;
      myShareds.Items.push_back(aNum);
      ++aNbSharings[aNum];
    }
  }
  myShareds.Start[aNb + 1] = myShareds.Items.size();
  myShareds.Items.shrink_to_fit();

  // The sharing lists from the shared ones, each in model order.
  mySharings.Start.assign(aNb + 2, 0);
  for (Standard_Integer i = 1; i <= aNb; ++i)
    mySharings.Start[i + 1] = mySharings.Start[i] + static_cast<std::size_t>(aNbSharings[i]);
  mySharings.Items.assign(myShareds.Items.size(), 0);
  std::vector<std::size_t> aNext(mySharings.Start.begin(), mySharings.Start.end() - 1);
  for (Standard_Integer i = 1; i <= aNb; ++i)
    for (const Standard_Integer* aShared = myShareds.begin(i); aShared != myShareds.end(i); ++aShared)
      mySharings.Items[aNext[*aShared]++] = i;
}

Standard_Integer Interface_Graph::checkedNumber(const Standard_Integer theNum, const char* theWhere) const
{
  if (theNum < 1 || theNum > Size())
    throw Standard_OutOfRange(theWhere);
  return theNum;
}

void Interface_Graph::Reset()
{
  std::fill(myStatus.begin(), myStatus.end(), 0);
  std::fill(myPresent.begin(), myPresent.end(), 0);
}

void Interface_Graph::ResetStatus()
{
  std::fill(myStatus.begin(), myStatus.end(), 0);
}

const quorvane::handle<Standard_Transient>& Interface_Graph::Entity(const Standard_Integer theNum) const
{
  return myModel->Value(checkedNumber(theNum, "Interface_Graph::Entity"));
}

Standard_Integer Interface_Graph::EntityNumber(const quorvane::handle<Standard_Transient>& theEntity) const
{
  const Standard_Integer aNum = myModel->Number(theEntity);
  return aNum <= Size() ? aNum : 0;
}

Standard_Boolean Interface_Graph::IsPresent(const Standard_Integer theNum) const
{
  return theNum >= 1 && theNum <= Size() && myPresent[theNum] != 0;
}

Standard_Boolean Interface_Graph::IsPresent(const quorvane::handle<Standard_Transient>& theEntity) const
{
  return IsPresent(EntityNumber(theEntity));
}

Standard_Integer Interface_Graph::Status(const Standard_Integer theNum) const
{
  return myStatus[checkedNumber(theNum, "Interface_Graph::Status")];
}

void Interface_Graph::SetStatus(const Standard_Integer theNum, const Standard_Integer theStatus)
{
  myStatus[checkedNumber(theNum, "Interface_Graph::SetStatus")] = theStatus;
}

void Interface_Graph::RemoveItem(const Standard_Integer theNum)
{
  myPresent[checkedNumber(theNum, "Interface_Graph::RemoveItem")] = 0;
  myStatus[theNum] = 0;
}

void Interface_Graph::ChangeStatus(const Standard_Integer theOld, const Standard_Integer theNew)
{
  for (Standard_Integer i = 1; i <= Size(); ++i)
  {
    if (myPresent[i] && myStatus[i] == theOld)
      myStatus[i] = theNew;
  }
}

void Interface_Graph::RemoveStatus(const Standard_Integer theStatus)
{
  for (Standard_Integer i = 1; i <= Size(); ++i)
  {
    if (myPresent[i] && myStatus[i] == theStatus)
      RemoveItem(i);
  }
}

void Interface_Graph::GetFromModel()
{
  for (Standard_Integer i = 1; i <= Size(); ++i)
    myPresent[i] = 1;
}

void Interface_Graph::GetFromEntity(const quorvane::handle<Standard_Transient>& theEntity,
                                    const Standard_Boolean theShared, const Standard_Integer theStatus)
{
  const Standard_Integer aRoot = EntityNumber(theEntity);
  if (aRoot == 0)
    return;
  std::vector<Standard_Integer> aStack{ aRoot };
  while (!aStack.empty())
  {
    const Standard_Integer aNum = aStack.back();
    aStack.pop_back();
    if (myPresent[aNum] && aNum != aRoot)
      continue;
    myPresent[aNum] = 1;
    myStatus[aNum] = theStatus;
    if (!theShared)
      continue;
    for (const Standard_Integer* aShared = myShareds.begin(aNum); aShared != myShareds.end(aNum); ++aShared)
    {
      if (!myPresent[*aShared])
        aStack.push_back(*aShared);
    }
  }
}

void Interface_Graph::GetFromIter(const Interface_EntityIterator& theIterator, const Standard_Integer theStatus)
{
  Interface_EntityIterator anIter = theIterator;
  for (anIter.Start(); anIter.More(); anIter.Next())
  {
    const Standard_Integer aNum = EntityNumber(anIter.Value());
    if (aNum > 0)
    {
      myPresent[aNum] = 1;
      myStatus[aNum] = theStatus;
    }
  }
}

Standard_Boolean Interface_Graph::HasShareErrors(const quorvane::handle<Standard_Transient>& theEntity) const
{
  const Standard_Integer aNum = EntityNumber(theEntity);
  return aNum > 0 && myShareErrors[aNum] != 0;
}

Interface_EntityIterator Interface_Graph::Shareds(const quorvane::handle<Standard_Transient>& theEntity) const
{
  Interface_EntityIterator aList;
  const Standard_Integer aNum = EntityNumber(theEntity);
  if (aNum > 0)
  {
    for (const Standard_Integer* aShared = myShareds.begin(aNum); aShared != myShareds.end(aNum); ++aShared)
      aList.AddItem(myModel->Value(*aShared));
  }
  return aList;
}

Interface_EntityIterator Interface_Graph::Sharings(const quorvane::handle<Standard_Transient>& theEntity) const
{
  Interface_EntityIterator aList;
  const Standard_Integer aNum = EntityNumber(theEntity);
  if (aNum > 0)
  {
    for (const Standard_Integer* aSharing = mySharings.begin(aNum); aSharing != mySharings.end(aNum); ++aSharing)
      aList.AddItem(myModel->Value(*aSharing));
  }
  return aList;
}

Interface_EntityIterator Interface_Graph::TypedSharings(const quorvane::handle<Standard_Transient>& theEntity,
                                                        const quorvane::handle<Standard_Type>& theType) const
{
  Interface_EntityIterator aList;
  const Standard_Integer aRoot = EntityNumber(theEntity);
  if (aRoot == 0)
    return aList;
  std::vector<char> aSeen(Size() + 1, 0);
  std::vector<Standard_Integer> aStack(std::make_reverse_iterator(mySharings.end(aRoot)),
                                       std::make_reverse_iterator(mySharings.begin(aRoot)));
  aSeen[aRoot] = 1;
  while (!aStack.empty())
  {
    const Standard_Integer aNum = aStack.back();
    aStack.pop_back();
    if (aSeen[aNum])
      continue;
    aSeen[aNum] = 1;
    const quorvane::handle<Standard_Transient>& anEnt = myModel->Value(aNum);
    if (anEnt->IsKind(theType))
    {
      aList.AddItem(anEnt);
      continue;
    }
    for (const Standard_Integer* aSharing = mySharings.end(aNum); aSharing != mySharings.begin(aNum);)
      aStack.push_back(*--aSharing);
  }
  return aList;
}

quorvane::handle<TColStd_HSequenceOfTransient> Interface_Graph::GetShareds(const quorvane::handle<Standard_Transient>& theEntity) const
{
  return Shareds(theEntity).Content();
}

quorvane::handle<TColStd_HSequenceOfTransient> Interface_Graph::GetSharings(const quorvane::handle<Standard_Transient>& theEntity) const
{
  return Sharings(theEntity).Content();
}

Interface_EntityIterator Interface_Graph::RootEntities() const
{
  Interface_EntityIterator aRoots;
  for (Standard_Integer i = 1; i <= Size(); ++i)
  {
    if (mySharings.begin(i) == mySharings.end(i))
      aRoots.AddItem(myModel->Value(i));
  }
  return aRoots;
}

quorvane::handle<TCollection_HAsciiString> Interface_Graph::Name(const quorvane::handle<Standard_Transient>& theEntity) const
{
  quorvane::handle<Interface_GeneralModule> aModule;
  Standard_Integer aCase = 0;
  if (EntityNumber(theEntity) == 0 || !myLib.Select(theEntity, aModule, aCase))
    return quorvane::handle<TCollection_HAsciiString>();
  Interface_ShareTool aShares(*this);
  return aModule->Name(aCase, theEntity, aShares);
}
