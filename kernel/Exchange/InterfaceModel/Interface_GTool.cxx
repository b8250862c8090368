#include <Interface_GTool.hxx>

Interface_GTool::Interface_GTool(const quorvane::handle<Interface_Protocol>& theProtocol,
                                 const Standard_Integer theNbEntities)
: myProtocol(theProtocol),
  myLib(theProtocol)
{
  Reservate(theNbEntities);
}

void Interface_GTool::SetProtocol(const quorvane::handle<Interface_Protocol>& theProtocol,
                                  const Standard_Boolean theToEnforce)
{
  if (theProtocol == myProtocol && !theToEnforce)
    return;
  myProtocol = theProtocol;
  myLib.Clear();
  myLib.AddProtocol(theProtocol);
  myCache.Clear();
}

void Interface_GTool::Reservate(const Standard_Integer theNbEntities, const Standard_Boolean theToEnforce)
{
  if (theNbEntities <= 0)
    return;
  if (theToEnforce || theNbEntities > myCache.NbBuckets())
    myCache.ReSize(theNbEntities);
}

Standard_Boolean Interface_GTool::Select(const quorvane::handle<Standard_Transient>& theEntity,
                                         quorvane::handle<Interface_GeneralModule>& theModule,
                                         Standard_Integer& theCaseNumber,
                                         const Standard_Boolean theToEnforce)
{
  if (!theToEnforce)
  {
    if (const Selection* aCached = myCache.Seek(theEntity))
    {
      theModule = aCached->Module;
      theCaseNumber = aCached->CaseNumber;
      return theCaseNumber > 0;
    }
  }
  const Standard_Boolean isFound = myLib.Select(theEntity, theModule, theCaseNumber);
  if (!theEntity.IsNull())
  {
    Selection aSel;
    aSel.Module = theModule;
    aSel.CaseNumber = theCaseNumber;
    myCache.Bind(theEntity, aSel);
  }
  return isFound;
}
