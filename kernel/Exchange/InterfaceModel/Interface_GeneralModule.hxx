#ifndef Interface_GeneralModule_HeaderFile
#define Interface_GeneralModule_HeaderFile

#include <Interface_EntityIterator.hxx>
#include <TCollection_HAsciiString.hxx>

class Interface_Check;
class Interface_CopyTool;
class Interface_InterfaceModel;
class Interface_ShareTool;

//! Answers the framework's questions about the entities of a norm, by case
//! number (given by the protocol the module is registered for): which
//! entities an entity refers to, how it is checked, copied, named and
//! classed. A norm derives one and registers it with
//! Interface_GeneralLib::SetGlobal.
class Interface_GeneralModule : public Standard_Transient
{
  QRV_DEFINE_RTTI(Interface_GeneralModule, Standard_Transient)
public:
  //! Lists the entities that theEntity refers to; by default FillSharedCase.
  virtual void FillShared(const quorvane::handle<Interface_InterfaceModel>& theModel,
                          const Standard_Integer theCaseNumber,
                          const quorvane::handle<Standard_Transient>& theEntity,
                          Interface_EntityIterator& theIterator) const;
  virtual void FillSharedCase(const Standard_Integer theCaseNumber,
                              const quorvane::handle<Standard_Transient>& theEntity,
                              Interface_EntityIterator& theIterator) const = 0;
  //! Adds theShared to theIterator (helper for FillSharedCase).
  void Share(Interface_EntityIterator& theIterator, const quorvane::handle<Standard_Transient>& theShared) const
  {
    theIterator.AddItem(theShared);
  }

  //! Lists the entities implied by theEntity without being shared by it
  //! (back references); by default ListImpliedCase, which lists nothing.
  virtual void ListImplied(const quorvane::handle<Interface_InterfaceModel>& theModel,
                           const Standard_Integer theCaseNumber,
                           const quorvane::handle<Standard_Transient>& theEntity,
                           Interface_EntityIterator& theIterator) const;
  virtual void ListImpliedCase(const Standard_Integer theCaseNumber,
                               const quorvane::handle<Standard_Transient>& theEntity,
                               Interface_EntityIterator& theIterator) const;

  //! Checks theEntity in the context of its model; adds messages to theCheck.
  virtual void CheckCase(const Standard_Integer theCaseNumber,
                         const quorvane::handle<Standard_Transient>& theEntity,
                         const Interface_ShareTool& theShares,
                         quorvane::handle<Interface_Check>& theCheck) const = 0;

  //! True when theEntity can be copied (false by default).
  virtual Standard_Boolean CanCopy(const Standard_Integer theCaseNumber,
                                   const quorvane::handle<Standard_Transient>& theEntity) const;
  //! Dispatch of an entity into a new model: by default the same entity,
  //! and false (not duplicated).
  virtual Standard_Boolean Dispatch(const Standard_Integer theCaseNumber,
                                    const quorvane::handle<Standard_Transient>& theFrom,
                                    quorvane::handle<Standard_Transient>& theTo,
                                    Interface_CopyTool& theTool) const;
  //! Makes an empty entity of the case; false when it cannot.
  virtual Standard_Boolean NewVoid(const Standard_Integer theCaseNumber,
                                   quorvane::handle<Standard_Transient>& theEntity) const = 0;
  //! Copies the content of theFrom into theTo (made by NewVoid).
  virtual void CopyCase(const Standard_Integer theCaseNumber,
                        const quorvane::handle<Standard_Transient>& theFrom,
                        const quorvane::handle<Standard_Transient>& theTo,
                        Interface_CopyTool& theTool) const = 0;
  //! Makes and fills a copy in one step, when NewVoid cannot; false by default.
  virtual Standard_Boolean NewCopiedCase(const Standard_Integer theCaseNumber,
                                         const quorvane::handle<Standard_Transient>& theFrom,
                                         quorvane::handle<Standard_Transient>& theTo,
                                         Interface_CopyTool& theTool) const;
  //! Restores the implied references of a copy; nothing by default.
  virtual void RenewImpliedCase(const Standard_Integer theCaseNumber,
                                const quorvane::handle<Standard_Transient>& theFrom,
                                const quorvane::handle<Standard_Transient>& theTo,
                                const Interface_CopyTool& theTool) const;
  //! Called when theEntity is removed; nothing by default.
  virtual void WhenDeleteCase(const Standard_Integer theCaseNumber,
                              const quorvane::handle<Standard_Transient>& theEntity,
                              const Standard_Boolean theIsDispatched) const;

  //! Category of theEntity (Interface_Category numbering); 0 by default.
  virtual Standard_Integer CategoryNumber(const Standard_Integer theCaseNumber,
                                          const quorvane::handle<Standard_Transient>& theEntity,
                                          const Interface_ShareTool& theShares) const;
  //! Name of theEntity; null by default.
  virtual quorvane::handle<TCollection_HAsciiString> Name(const Standard_Integer theCaseNumber,
                                                          const quorvane::handle<Standard_Transient>& theEntity,
                                                          const Interface_ShareTool& theShares) const;
};

#endif
