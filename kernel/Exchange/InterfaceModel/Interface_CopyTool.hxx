#ifndef Interface_CopyTool_HeaderFile
#define Interface_CopyTool_HeaderFile

#include <Interface_EntityIterator.hxx>
#include <Interface_GeneralLib.hxx>
#include <NCollection_DataMap.hxx>

class Interface_InterfaceModel;

//! Copies entities of a model through the general modules of its norm
//! (NewVoid then CopyCase, or NewCopiedCase), keeping the map from each
//! original to its copy so that shared entities are copied once and a
//! copy refers to copies. The modules call Transferred for the entities
//! an entity refers to.
class Interface_CopyTool
{
public:
  Interface_CopyTool(const quorvane::handle<Interface_InterfaceModel>& theModel, const Interface_GeneralLib& theLib);
  Interface_CopyTool(const quorvane::handle<Interface_InterfaceModel>& theModel,
                     const quorvane::handle<Interface_Protocol>& theProtocol);
  //! With the model's own general tool (or protocol, or the active one).
  explicit Interface_CopyTool(const quorvane::handle<Interface_InterfaceModel>& theModel);
  virtual ~Interface_CopyTool() {}

  const quorvane::handle<Interface_InterfaceModel>& Model() const { return myModel; }

  //! Forgets every copy.
  void Clear();

  //! Copies theFrom into theTo; with theToMap the pair is recorded before
  //! the content is copied (so references back to theFrom find theTo).
  //! False when no module can copy it (with theToRaise, Interface_InterfaceError).
  virtual Standard_Boolean Copy(const quorvane::handle<Standard_Transient>& theFrom,
                                quorvane::handle<Standard_Transient>& theTo,
                                const Standard_Boolean theToMap,
                                const Standard_Boolean theToRaise);

  //! The copy of theFrom, made now when not yet made; null for a null
  //! entity. Interface_InterfaceError when it cannot be copied.
  quorvane::handle<Standard_Transient> Transferred(const quorvane::handle<Standard_Transient>& theFrom);
  //! Copies theFrom (when not yet copied) and records it as a root.
  void TransferEntity(const quorvane::handle<Standard_Transient>& theFrom);

  void Bind(const quorvane::handle<Standard_Transient>& theFrom, const quorvane::handle<Standard_Transient>& theTo);
  Standard_Boolean Search(const quorvane::handle<Standard_Transient>& theFrom,
                          quorvane::handle<Standard_Transient>& theTo) const;

  //! Asks the modules to restore the implied references of every copy.
  void RenewImpliedRefs();
  //! Replaces the entities of theModel by the copies, in the order of their
  //! originals in the source model, and takes the source header.
  void FillModel(const quorvane::handle<Interface_InterfaceModel>& theModel);

  //! The copies, in the order of their originals.
  Interface_EntityIterator CompleteResult() const;
  //! The copies of the entities given to TransferEntity.
  Interface_EntityIterator RootResult() const;

private:
  quorvane::handle<Interface_InterfaceModel> myModel;
  Interface_GeneralLib myLib;
  NCollection_DataMap<quorvane::handle<Standard_Transient>, quorvane::handle<Standard_Transient>> myMap;
  NCollection_Sequence<quorvane::handle<Standard_Transient>> myRoots;
};

#endif
