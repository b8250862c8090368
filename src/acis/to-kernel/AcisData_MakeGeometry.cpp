#include "AcisData_MakeGeometry.h"

AcisData_MakeGeometry::AcisData_MakeGeometry(const quorvane::handle<Transfer_TransientProcess>& theProcess,
                                             const quorvane::handle<Transfer_MapContainer>& theMap, double theFactor)
: myProcess(theProcess),
  myMap(theMap.IsNull() ? new Transfer_MapContainer() : theMap),
  myFactor(theFactor)
{
}

bool AcisData_MakeGeometry::findMapped(const quorvane::handle<Standard_Transient>& theEntity,
                                       quorvane::handle<Standard_Transient>& theResult) const
{
  const quorvane::handle<Standard_Transient>* aFound = myMap->GetMapObjects().Seek(theEntity);
  if (aFound == nullptr)
    return false;
  theResult = *aFound;
  return true;
}

void AcisData_MakeGeometry::bindMapped(const quorvane::handle<Standard_Transient>& theEntity,
                                       const quorvane::handle<Standard_Transient>& theResult)
{
  myMap->GetMapObjects().Bind(theEntity, theResult);
}

void AcisData_MakeGeometry::addFail(const quorvane::handle<Standard_Transient>& theEntity, const char* theMessage) const
{
  if (!myProcess.IsNull() && !theEntity.IsNull())
    myProcess->AddFail(theEntity, theMessage);
}

void AcisData_MakeGeometry::addWarning(const quorvane::handle<Standard_Transient>& theEntity, const char* theMessage) const
{
  if (!myProcess.IsNull() && !theEntity.IsNull())
    myProcess->AddWarning(theEntity, theMessage);
}
