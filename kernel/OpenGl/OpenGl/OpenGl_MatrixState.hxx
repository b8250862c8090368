#ifndef OpenGl_MatrixState_HeaderFile
#define OpenGl_MatrixState_HeaderFile

#include <NCollection_Mat4.hxx>
#include <Standard_TypeDef.hxx>

#include <vector>

//! A matrix with a stack of saved values (model-world, world-view and
//! projection states of the context). Changing the current matrix does not
//! reach the programs until the context applies it.
template <class T>
class OpenGl_MatrixState
{
public:
  OpenGl_MatrixState() {}

  //! Saves the current matrix on the stack.
  void Push() { myStack.push_back(myCurrent); }

  //! Restores the matrix saved last; nothing for an empty stack.
  void Pop()
  {
    if (myStack.empty())
      return;
    myCurrent = myStack.back();
    myStack.pop_back();
  }

  //! Whether nothing is saved.
  bool IsEmpty() const { return myStack.empty(); }
  Standard_Integer StackSize() const { return Standard_Integer(myStack.size()); }

  const NCollection_Mat4<T>& Current() const { return myCurrent; }
  NCollection_Mat4<T>& ChangeCurrent() { return myCurrent; }
  void SetCurrent(const NCollection_Mat4<T>& theNewCurrent) { myCurrent = theNewCurrent; }
  template <typename Other_t>
  void SetCurrent(const NCollection_Mat4<Other_t>& theNewCurrent) { myCurrent.ConvertFrom(theNewCurrent); }
  void SetIdentity() { myCurrent = NCollection_Mat4<T>(); }

private:
  std::vector<NCollection_Mat4<T>> myStack;
  NCollection_Mat4<T> myCurrent;
};

#endif
