#ifndef TDataStd_ChildNodeIterator_HeaderFile
#define TDataStd_ChildNodeIterator_HeaderFile

#include <TDataStd_TreeNode.hxx>

//! Iterates the children of a tree node in order; with all levels, every
//! descendant depth first (a node before its children).
class TDataStd_ChildNodeIterator
{
public:
  TDataStd_ChildNodeIterator() : myAllLevels(Standard_False) {}
  explicit TDataStd_ChildNodeIterator(const quorvane::handle<TDataStd_TreeNode>& theNode,
                                      const Standard_Boolean theAllLevels = Standard_False)
  {
    Initialize(theNode, theAllLevels);
  }

  void Initialize(const quorvane::handle<TDataStd_TreeNode>& theNode, const Standard_Boolean theAllLevels = Standard_False)
  {
    myStart     = theNode;
    myAllLevels = theAllLevels;
    myNode      = theNode.IsNull() ? quorvane::handle<TDataStd_TreeNode>() : theNode->First();
  }
  Standard_Boolean More() const { return !myNode.IsNull(); }
  void Next()
  {
    if (myAllLevels && myNode->HasFirst())
      myNode = myNode->First();
    else
      NextBrother();
  }
  //! Goes to the next node that is not a descendant of the current one.
  void NextBrother()
  {
    if (!myAllLevels)
    {
      myNode = myNode->Next();
      return;
    }
    while (!myNode.IsNull() && myNode != myStart && !myNode->HasNext())
      myNode = myNode->Father();
    myNode = (myNode.IsNull() || myNode == myStart) ? quorvane::handle<TDataStd_TreeNode>() : myNode->Next();
  }
  const quorvane::handle<TDataStd_TreeNode>& Value() const { return myNode; }

private:
  quorvane::handle<TDataStd_TreeNode> myStart;
  quorvane::handle<TDataStd_TreeNode> myNode;
  Standard_Boolean                    myAllLevels;
};

#endif
