#include <Interface_ReportEntity.hxx>

Interface_ReportEntity::Interface_ReportEntity(const quorvane::handle<Standard_Transient>& theUnknown)
: myCheck(new Interface_Check(theUnknown)),
  myConcerned(theUnknown),
  myContent(theUnknown)
{
}

Interface_ReportEntity::Interface_ReportEntity(const quorvane::handle<Interface_Check>& theCheck,
                                               const quorvane::handle<Standard_Transient>& theConcerned)
: myCheck(theCheck.IsNull() ? new Interface_Check(theConcerned) : theCheck),
  myConcerned(theConcerned)
{
}
