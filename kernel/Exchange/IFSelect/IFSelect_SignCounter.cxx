#include <IFSelect_SignCounter.hxx>

#include <Interface_Graph.hxx>

IFSelect_SignCounter::IFSelect_SignCounter(const Standard_Boolean theWithMap, const Standard_Boolean theWithList)
: IFSelect_SignatureList(theWithList),
  myWithMap(theWithMap)
{
}

IFSelect_SignCounter::IFSelect_SignCounter(const quorvane::handle<IFSelect_Signature>& theMatcher,
                                           const Standard_Boolean theWithMap, const Standard_Boolean theWithList)
: IFSelect_SignatureList(theWithList),
  mySignature(theMatcher),
  myWithMap(theWithMap)
{
  if (!theMatcher.IsNull())
    SetName(theMatcher->Name());
}

void IFSelect_SignCounter::Clear()
{
  IFSelect_SignatureList::Clear();
  myCounted.Clear();
}

Standard_Boolean IFSelect_SignCounter::AddEntity(const quorvane::handle<Standard_Transient>& theEntity,
                                                 const quorvane::handle<Interface_InterfaceModel>& theModel)
{
  if (myWithMap && !theEntity.IsNull() && !myCounted.Add(theEntity))
    return Standard_False;
  AddSign(theEntity, theModel);
  return Standard_True;
}

void IFSelect_SignCounter::AddSign(const quorvane::handle<Standard_Transient>& theEntity,
                                   const quorvane::handle<Interface_InterfaceModel>& theModel)
{
  const quorvane::handle<TCollection_HAsciiString> aSign = Sign(theEntity, theModel);
  Add(theEntity, aSign.IsNull() ? "" : aSign->ToCString());
}

void IFSelect_SignCounter::AddList(const quorvane::handle<TColStd_HSequenceOfTransient>& theList,
                                   const quorvane::handle<Interface_InterfaceModel>& theModel)
{
  if (theList.IsNull())
    return;
  for (Standard_Integer i = 1; i <= theList->Length(); ++i)
    AddEntity(theList->Value(i), theModel);
}

void IFSelect_SignCounter::AddWithGraph(const quorvane::handle<TColStd_HSequenceOfTransient>& theList,
                                        const Interface_Graph& theGraph)
{
  AddList(theList, theGraph.Model());
}

void IFSelect_SignCounter::AddModel(const quorvane::handle<Interface_InterfaceModel>& theModel)
{
  if (theModel.IsNull())
    return;
  for (Standard_Integer i = 1; i <= theModel->NbEntities(); ++i)
    AddEntity(theModel->Value(i), theModel);
}

quorvane::handle<TCollection_HAsciiString> IFSelect_SignCounter::Sign(const quorvane::handle<Standard_Transient>& theEntity,
                                                                      const quorvane::handle<Interface_InterfaceModel>& theModel) const
{
  if (theEntity.IsNull())
    return quorvane::handle<TCollection_HAsciiString>();
  if (!mySignature.IsNull())
    return new TCollection_HAsciiString(mySignature->Value(theEntity, theModel));
  return new TCollection_HAsciiString(theEntity->DynamicType()->Name());
}
