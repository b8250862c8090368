#include <Interface_ShareTool.hxx>

#include <Interface_InterfaceError.hxx>
#include <Interface_InterfaceModel.hxx>

Interface_ShareTool::Interface_ShareTool(const quorvane::handle<Interface_InterfaceModel>& theModel)
: myGraph(new Interface_HGraph(theModel))
{
}

Interface_ShareTool::Interface_ShareTool(const quorvane::handle<Interface_InterfaceModel>& theModel,
                                         const Interface_GeneralLib& theLib)
: myGraph(new Interface_HGraph(Interface_Graph(theModel, theLib)))
{
}

Interface_ShareTool::Interface_ShareTool(const quorvane::handle<Interface_InterfaceModel>& theModel,
                                         const quorvane::handle<Interface_Protocol>& theProtocol)
: myGraph(new Interface_HGraph(theModel, theProtocol))
{
}

Interface_ShareTool::Interface_ShareTool(const quorvane::handle<Interface_InterfaceModel>& theModel,
                                         const quorvane::handle<Interface_GTool>& theGTool)
: myGraph(new Interface_HGraph(theModel, theGTool))
{
}

Interface_ShareTool::Interface_ShareTool(const Interface_Graph& theGraph)
: myGraph(new Interface_HGraph(theGraph))
{
}

Interface_ShareTool::Interface_ShareTool(const quorvane::handle<Interface_HGraph>& theGraph)
: myGraph(theGraph)
{
  if (myGraph.IsNull())
    throw Interface_InterfaceError("Interface_ShareTool : null graph");
}

Standard_Boolean Interface_ShareTool::IsShared(const quorvane::handle<Standard_Transient>& theEntity) const
{
  return Graph().Sharings(theEntity).NbEntities() > 0;
}

Standard_Integer Interface_ShareTool::NbTypedSharings(const quorvane::handle<Standard_Transient>& theEntity,
                                                      const quorvane::handle<Standard_Type>& theType) const
{
  return Graph().Sharings(theEntity).NbTyped(theType);
}

quorvane::handle<Standard_Transient> Interface_ShareTool::TypedSharing(const quorvane::handle<Standard_Transient>& theEntity,
                                                                       const quorvane::handle<Standard_Type>& theType) const
{
  Interface_EntityIterator aTyped = Graph().Sharings(theEntity).Typed(theType);
  if (aTyped.NbEntities() != 1)
    throw Interface_InterfaceError("Interface_ShareTool : TypedSharing, not one and only one");
  aTyped.Start();
  return aTyped.Value();
}

Interface_EntityIterator Interface_ShareTool::All(const quorvane::handle<Standard_Transient>& theEntity,
                                                  const Standard_Boolean theRootLast) const
{
  Interface_EntityIterator aList;
  const Interface_Graph& aGraph = Graph();
  const Standard_Integer aRoot = aGraph.EntityNumber(theEntity);
  if (aRoot == 0)
    return aList;
  // Breadth-first over the shared entities; each entity is taken once.
  std::vector<char> aSeen(aGraph.Size() + 1, 0);
  std::vector<Standard_Integer> aQueue{ aRoot };
  aSeen[aRoot] = 1;
  for (std::size_t aHead = 0; aHead < aQueue.size(); ++aHead)
  {
    Interface_EntityIterator aShareds = aGraph.Shareds(aGraph.Entity(aQueue[aHead]));
    for (aShareds.Start(); aShareds.More(); aShareds.Next())
    {
      const Standard_Integer aNum = aGraph.EntityNumber(aShareds.Value());
      if (aNum > 0 && !aSeen[aNum])
      {
        aSeen[aNum] = 1;
        aQueue.push_back(aNum);
      }
    }
  }
  if (!theRootLast)
    aList.AddItem(theEntity);
  for (std::size_t i = 1; i < aQueue.size(); ++i)
    aList.AddItem(aGraph.Entity(aQueue[i]));
  if (theRootLast)
    aList.AddItem(theEntity);
  return aList;
}

void Interface_ShareTool::Print(const Interface_EntityIterator& theIterator,
                                const quorvane::handle<Message_Messenger>& theMessenger) const
{
  if (theMessenger.IsNull())
    return;
  const quorvane::handle<Interface_InterfaceModel>& aModel = Model();
  Interface_EntityIterator anIter = theIterator;
  for (anIter.Start(); anIter.More(); anIter.Next())
  {
    theMessenger->Send(TCollection_AsciiString("#") + aModel->Number(anIter.Value()) + " ", Message_Info, Standard_False);
    aModel->PrintLabel(anIter.Value(), theMessenger);
    theMessenger->Send("", Message_Info);
  }
}
