#ifndef NCollection_Shared_HeaderFile
#define NCollection_Shared_HeaderFile

#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>

#include <type_traits>
#include <utility>

//! Makes an ordinary class T shareable by quorvane::handle: the object is
//! both a Standard_Transient and a T, built with T's constructor arguments.
template <class T, typename = typename std::enable_if<!std::is_base_of<Standard_Transient, T>::value>::type>
class NCollection_Shared : public Standard_Transient, public T
{
public:
  template <class... Args>
  explicit NCollection_Shared(Args&&... theArgs) : T(std::forward<Args>(theArgs)...) {}

  NCollection_Shared() : T() {}
};

#endif
