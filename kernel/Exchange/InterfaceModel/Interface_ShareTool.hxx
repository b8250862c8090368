#ifndef Interface_ShareTool_HeaderFile
#define Interface_ShareTool_HeaderFile

#include <Interface_HGraph.hxx>
#include <Message_Messenger.hxx>

//! Questions about who shares what in a model, answered from its graph
//! (made by the tool, or given).
class Interface_ShareTool
{
public:
  explicit Interface_ShareTool(const quorvane::handle<Interface_InterfaceModel>& theModel);
  Interface_ShareTool(const quorvane::handle<Interface_InterfaceModel>& theModel, const Interface_GeneralLib& theLib);
  Interface_ShareTool(const quorvane::handle<Interface_InterfaceModel>& theModel,
                      const quorvane::handle<Interface_Protocol>& theProtocol);
  Interface_ShareTool(const quorvane::handle<Interface_InterfaceModel>& theModel,
                      const quorvane::handle<Interface_GTool>& theGTool);
  explicit Interface_ShareTool(const Interface_Graph& theGraph);
  explicit Interface_ShareTool(const quorvane::handle<Interface_HGraph>& theGraph);

  const quorvane::handle<Interface_InterfaceModel>& Model() const { return myGraph->Graph().Model(); }
  const Interface_Graph& Graph() const { return myGraph->Graph(); }

  //! The entities no other entity shares.
  Interface_EntityIterator RootEntities() const { return Graph().RootEntities(); }
  Standard_Boolean IsShared(const quorvane::handle<Standard_Transient>& theEntity) const;
  Interface_EntityIterator Sharings(const quorvane::handle<Standard_Transient>& theEntity) const
  {
    return Graph().Sharings(theEntity);
  }
  Interface_EntityIterator Shareds(const quorvane::handle<Standard_Transient>& theEntity) const
  {
    return Graph().Shareds(theEntity);
  }
  //! Number of direct sharings of theEntity of theType (or derived).
  Standard_Integer NbTypedSharings(const quorvane::handle<Standard_Transient>& theEntity,
                                   const quorvane::handle<Standard_Type>& theType) const;
  //! The only direct sharing of theEntity of theType; Interface_InterfaceError
  //! when there is none or several.
  quorvane::handle<Standard_Transient> TypedSharing(const quorvane::handle<Standard_Transient>& theEntity,
                                                    const quorvane::handle<Standard_Type>& theType) const;
  //! theEntity and everything it shares at any depth, each once; theEntity
  //! last when theRootLast, else first.
  Interface_EntityIterator All(const quorvane::handle<Standard_Transient>& theEntity,
                               const Standard_Boolean theRootLast = Standard_True) const;
  //! Prints the entities of theIterator ("#n" and label), one per line.
  void Print(const Interface_EntityIterator& theIterator, const quorvane::handle<Message_Messenger>& theMessenger) const;

private:
  quorvane::handle<Interface_HGraph> myGraph;
};

#endif
