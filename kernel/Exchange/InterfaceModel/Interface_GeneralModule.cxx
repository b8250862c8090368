#include <Interface_GeneralModule.hxx>

void Interface_GeneralModule::FillShared(const quorvane::handle<Interface_InterfaceModel>&,
                                         const Standard_Integer theCaseNumber,
                                         const quorvane::handle<Standard_Transient>& theEntity,
                                         Interface_EntityIterator& theIterator) const
{
  FillSharedCase(theCaseNumber, theEntity, theIterator);
}

void Interface_GeneralModule::ListImplied(const quorvane::handle<Interface_InterfaceModel>&,
                                          const Standard_Integer theCaseNumber,
                                          const quorvane::handle<Standard_Transient>& theEntity,
                                          Interface_EntityIterator& theIterator) const
{
  ListImpliedCase(theCaseNumber, theEntity, theIterator);
}

void Interface_GeneralModule::ListImpliedCase(const Standard_Integer, const quorvane::handle<Standard_Transient>&,
                                              Interface_EntityIterator&) const
{
}

Standard_Boolean Interface_GeneralModule::CanCopy(const Standard_Integer,
                                                  const quorvane::handle<Standard_Transient>&) const
{
  return Standard_False;
}

Standard_Boolean Interface_GeneralModule::Dispatch(const Standard_Integer,
                                                   const quorvane::handle<Standard_Transient>& theFrom,
                                                   quorvane::handle<Standard_Transient>& theTo,
                                                   Interface_CopyTool&) const
{
  theTo = theFrom;
  return Standard_False;
}

Standard_Boolean Interface_GeneralModule::NewCopiedCase(const Standard_Integer,
                                                        const quorvane::handle<Standard_Transient>&,
                                                        quorvane::handle<Standard_Transient>&,
                                                        Interface_CopyTool&) const
{
  return Standard_False;
}

void Interface_GeneralModule::RenewImpliedCase(const Standard_Integer, const quorvane::handle<Standard_Transient>&,
                                               const quorvane::handle<Standard_Transient>&,
                                               const Interface_CopyTool&) const
{
}

void Interface_GeneralModule::WhenDeleteCase(const Standard_Integer, const quorvane::handle<Standard_Transient>&,
                                             const Standard_Boolean) const
{
}

Standard_Integer Interface_GeneralModule::CategoryNumber(const Standard_Integer,
                                                         const quorvane::handle<Standard_Transient>&,
                                                         const Interface_ShareTool&) const
{
  return 0;
}

quorvane::handle<TCollection_HAsciiString> Interface_GeneralModule::Name(const Standard_Integer,
                                                                         const quorvane::handle<Standard_Transient>&,
                                                                         const Interface_ShareTool&) const
{
  return quorvane::handle<TCollection_HAsciiString>();
}
