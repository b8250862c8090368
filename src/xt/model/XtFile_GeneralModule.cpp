#include "XtFile_GeneralModule.h"

#include "XtData_Object.h"
#include "XtFile_Schema.h"

void XtFile_GeneralModule::FillSharedCase(const Standard_Integer, const quorvane::handle<Standard_Transient>& theEntity,
                                          Interface_EntityIterator& theIterator) const
{
  const quorvane::handle<XtData_Object> anObject = quorvane::handle<XtData_Object>::DownCast(theEntity);
  if (!anObject.IsNull())
  {
    anObject->OwnShared(theIterator);
  }
}

Standard_Boolean XtFile_GeneralModule::NewVoid(const Standard_Integer theCaseNumber,
                                               quorvane::handle<Standard_Transient>& theEntity) const
{
  XtFile_Schema::NewObject(theCaseNumber, theEntity);
  return !theEntity.IsNull();
}
