#ifndef Interface_Graph_HeaderFile
#define Interface_Graph_HeaderFile

#include <Interface_EntityIterator.hxx>
#include <Interface_GeneralLib.hxx>
#include <TCollection_HAsciiString.hxx>

#include <vector>

class Interface_GTool;
class Interface_InterfaceModel;

//! The references between the entities of a model, computed once through
//! the general modules of its norm: for each entity, the entities it shares
//! (refers to) and those sharing it. A reference to an entity that is not
//! in the model is left out and counted as a share error of the referring
//! entity.
//!
//! The graph also carries, per entity, a presence flag and an integer
//! status, which tools use to mark sub-sets (entities to send, already
//! seen ...). At construction no entity is present.
class Interface_Graph
{
public:
  Interface_Graph(const quorvane::handle<Interface_InterfaceModel>& theModel, const Interface_GeneralLib& theLib);
  Interface_Graph(const quorvane::handle<Interface_InterfaceModel>& theModel,
                  const quorvane::handle<Interface_Protocol>& theProtocol);
  Interface_Graph(const quorvane::handle<Interface_InterfaceModel>& theModel,
                  const quorvane::handle<Interface_GTool>& theGTool);
  //! With the model's own tool (or protocol, or the active protocol).
  explicit Interface_Graph(const quorvane::handle<Interface_InterfaceModel>& theModel);

  const quorvane::handle<Interface_InterfaceModel>& Model() const { return myModel; }

  //! Marks every entity absent, status 0.
  void Reset();
  //! Sets every status to 0, presence kept.
  void ResetStatus();

  //! Number of entities of the model.
  Standard_Integer Size() const { return Standard_Integer(myStatus.size()) - 1; }
  const quorvane::handle<Standard_Transient>& Entity(const Standard_Integer theNum) const;
  Standard_Integer EntityNumber(const quorvane::handle<Standard_Transient>& theEntity) const;

  Standard_Boolean IsPresent(const Standard_Integer theNum) const;
  Standard_Boolean IsPresent(const quorvane::handle<Standard_Transient>& theEntity) const;
  //! Status of entity theNum; Standard_OutOfRange outside 1..Size.
  Standard_Integer Status(const Standard_Integer theNum) const;
  void SetStatus(const Standard_Integer theNum, const Standard_Integer theStatus);
  //! Marks entity theNum absent.
  void RemoveItem(const Standard_Integer theNum);
  //! Changes every status theOld into theNew.
  void ChangeStatus(const Standard_Integer theOld, const Standard_Integer theNew);
  //! Marks absent every entity of status theStatus.
  void RemoveStatus(const Standard_Integer theStatus);

  //! Marks every entity present.
  void GetFromModel();
  //! Marks theEntity present with theStatus, and with theShared the
  //! entities it shares, at every depth.
  void GetFromEntity(const quorvane::handle<Standard_Transient>& theEntity, const Standard_Boolean theShared,
                     const Standard_Integer theStatus = 0);
  void GetFromIter(const Interface_EntityIterator& theIterator, const Standard_Integer theStatus);

  //! True when theEntity refers to entities that are not in the model.
  Standard_Boolean HasShareErrors(const quorvane::handle<Standard_Transient>& theEntity) const;

  //! The entities theEntity shares, in the order its module lists them.
  Interface_EntityIterator Shareds(const quorvane::handle<Standard_Transient>& theEntity) const;
  //! The entities sharing theEntity, in model order.
  Interface_EntityIterator Sharings(const quorvane::handle<Standard_Transient>& theEntity) const;
  //! The entities of theType (or derived) sharing theEntity, at any depth.
  Interface_EntityIterator TypedSharings(const quorvane::handle<Standard_Transient>& theEntity,
                                         const quorvane::handle<Standard_Type>& theType) const;
  quorvane::handle<TColStd_HSequenceOfTransient> GetShareds(const quorvane::handle<Standard_Transient>& theEntity) const;
  quorvane::handle<TColStd_HSequenceOfTransient> GetSharings(const quorvane::handle<Standard_Transient>& theEntity) const;

  //! The entities that no other entity shares, in model order.
  Interface_EntityIterator RootEntities() const;

  //! The name its module gives theEntity; null when none.
  quorvane::handle<TCollection_HAsciiString> Name(const quorvane::handle<Standard_Transient>& theEntity) const;

private:
  void evaluate(const Interface_GeneralLib& theLib);
  Standard_Integer checkedNumber(const Standard_Integer theNum, const char* theWhere) const;

private:
  quorvane::handle<Interface_InterfaceModel> myModel;
  Interface_GeneralLib myLib;
  std::vector<Standard_Integer> myStatus;  //!< index 0 unused
  std::vector<char> myPresent;
  std::vector<char> myShareErrors;
  // The lists of all entities one after the other, entity i's from
  // Start[i] to Start[i + 1]: two words an entity rather than a vector
  // each, which a model of millions of entities feels.
  struct Lists
  {
    std::vector<std::size_t> Start;
    std::vector<Standard_Integer> Items;
    const Standard_Integer* begin(const Standard_Integer theNum) const { return Items.data() + Start[theNum]; }
    const Standard_Integer* end(const Standard_Integer theNum) const { return Items.data() + Start[theNum + 1]; }
  };
  Lists myShareds;
  Lists mySharings;
};

#endif
