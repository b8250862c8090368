#include <IFSelect_CheckCounter.hxx>

IFSelect_CheckCounter::IFSelect_CheckCounter(const Standard_Boolean theWithList)
: IFSelect_SignCounter(Standard_False, theWithList)
{
  SetName("Check");
}

void IFSelect_CheckCounter::Analyse(const Interface_CheckIterator& theList,
                                    const quorvane::handle<Interface_InterfaceModel>& theModel,
                                    const Standard_Boolean theOriginal,
                                    const Standard_Boolean theFailsOnly)
{
  SetName((TCollection_AsciiString("Check ") + theList.Name()).ToCString());
  const Standard_Integer aNbEnts = theModel.IsNull() ? 0 : theModel->NbEntities();
  for (theList.Start(); theList.More(); theList.Next())
  {
    const quorvane::handle<Interface_Check>& aCheck = theList.Value();
    const Standard_Integer aNum = theList.Number();
    quorvane::handle<Standard_Transient> anEnt = aCheck->Entity();
    if (anEnt.IsNull() && aNum > 0 && aNum <= aNbEnts)
      anEnt = theModel->Value(aNum);

    TCollection_AsciiString aType;
    if (!anEnt.IsNull())
    {
      if (!myTypeSign.IsNull())
        aType = myTypeSign->Value(anEnt, theModel);
      else if (!theModel.IsNull())
        aType = theModel->TypeName(anEnt, Standard_False);
      else
        aType = Interface_InterfaceModel::ClassName(anEnt->DynamicType()->Name());
    }
    const TCollection_AsciiString aFailHead = anEnt.IsNull() ? TCollection_AsciiString("F: ")
                                                             : TCollection_AsciiString("F:") + aType + ": ";
    const TCollection_AsciiString aWarnHead = anEnt.IsNull() ? TCollection_AsciiString("W: ")
                                                             : TCollection_AsciiString("W:") + aType + ": ";
    for (Standard_Integer i = 1; i <= aCheck->NbFails(); ++i)
      Add(anEnt, (aFailHead + aCheck->CFail(i, !theOriginal)).ToCString());
    for (Standard_Integer i = 1; !theFailsOnly && i <= aCheck->NbWarnings(); ++i)
      Add(anEnt, (aWarnHead + aCheck->CWarning(i, !theOriginal)).ToCString());
  }
}
