#ifndef NCollection_DefaultHasher_HeaderFile
#define NCollection_DefaultHasher_HeaderFile

#include <Standard_Handle.hxx>
#include <Standard_Integer.hxx>
#include <Standard_Real.hxx>

#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>

//! Hashing of keys for the kernel's maps: a hasher is a class with static
//! HashCode(key, upper) returning a value in 1..upper and static
//! IsEqual(key1, key2).

namespace NCollection_HashDetail
{
  //! Spreads a 64-bit value over 1..theUpper.
  inline Standard_Integer Bucket(std::uint64_t theKey, const Standard_Integer theUpper)
  {
    theKey ^= theKey >> 33;
    theKey *= 0xff51afd7ed558ccdULL;
    theKey ^= theKey >> 33;
    return static_cast<Standard_Integer>(theKey % static_cast<std::uint64_t>(theUpper > 0 ? theUpper : 1)) + 1;
  }

  template <class T, class = void> struct HasFreeHashCode : std::false_type {};
  template <class T>
  struct HasFreeHashCode<T, decltype((void)HashCode(std::declval<const T&>(), Standard_Integer(1)))> : std::true_type {};

  template <class T, class = void> struct HasStaticHashCode : std::false_type {};
  template <class T>
  struct HasStaticHashCode<T, decltype((void)T::HashCode(std::declval<const T&>(), Standard_Integer(1)))> : std::true_type {};

  template <class T, class = void> struct HasMemberHashCode : std::false_type {};
  template <class T>
  struct HasMemberHashCode<T, decltype((void)std::declval<const T&>().HashCode(Standard_Integer(1)))> : std::true_type {};

  template <class T, class = void> struct HasFreeIsEqual : std::false_type {};
  template <class T>
  struct HasFreeIsEqual<T, decltype((void)IsEqual(std::declval<const T&>(), std::declval<const T&>()))> : std::true_type {};

  template <class T, class = void> struct HasStaticIsEqual : std::false_type {};
  template <class T>
  struct HasStaticIsEqual<T, decltype((void)T::IsEqual(std::declval<const T&>(), std::declval<const T&>()))> : std::true_type {};

  template <class T>
  inline std::uint64_t Bits(const T theValue)
  {
    if (std::is_floating_point<T>::value)
    {
      // +0 and -0 compare equal, so they must hash alike.
      const double aValue = theValue == T(0) ? 0.0 : static_cast<double>(theValue);
      std::uint64_t aBits = 0;
      std::memcpy(&aBits, &aValue, sizeof(aBits));
      return aBits;
    }
    return static_cast<std::uint64_t>(theValue);
  }

  template <class T>
  inline Standard_Integer HashCodeOf(const T& theKey, const Standard_Integer theUpper)
  {
    if constexpr (std::is_enum<T>::value)
      return Bucket(static_cast<std::uint64_t>(static_cast<typename std::underlying_type<T>::type>(theKey)), theUpper);
    else if constexpr (std::is_arithmetic<T>::value)
      return Bucket(Bits(theKey), theUpper);
    else if constexpr (std::is_pointer<T>::value)
      return Bucket(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(theKey)), theUpper);
    else if constexpr (HasFreeHashCode<T>::value)
      return HashCode(theKey, theUpper);
    else if constexpr (HasStaticHashCode<T>::value)
      return T::HashCode(theKey, theUpper);
    else if constexpr (HasMemberHashCode<T>::value)
      return theKey.HashCode(theUpper);
    else
      return Bucket(static_cast<std::uint64_t>(std::hash<T>()(theKey)), theUpper);
  }

  template <class T>
  inline bool IsEqualOf(const T& theKey1, const T& theKey2)
  {
    if constexpr (std::is_arithmetic<T>::value || std::is_enum<T>::value || std::is_pointer<T>::value)
      return theKey1 == theKey2;
    else if constexpr (HasFreeIsEqual<T>::value)
      return IsEqual(theKey1, theKey2);
    else if constexpr (HasStaticIsEqual<T>::value)
      return T::IsEqual(theKey1, theKey2);
    else
      return theKey1 == theKey2;
  }
}

//! The hasher maps use when none is given. Numbers, enumerations and
//! pointers are hashed by value (+0.0 and -0.0 alike); other types through
//! their free HashCode(key, upper) / IsEqual(key1, key2) functions, or else
//! their own static or member HashCode, operator== and std::hash.
template <class TheKeyType>
class NCollection_DefaultHasher
{
public:
  static Standard_Integer HashCode(const TheKeyType& theKey, const Standard_Integer theUpperBound)
  {
    return NCollection_HashDetail::HashCodeOf(theKey, theUpperBound);
  }

  static Standard_Boolean IsEqual(const TheKeyType& theKey1, const TheKeyType& theKey2)
  {
    return NCollection_HashDetail::IsEqualOf(theKey1, theKey2);
  }
};

//! Handles are hashed and compared by the address of the object.
template <class T>
class NCollection_DefaultHasher<quorvane::handle<T>>
{
public:
  static Standard_Integer HashCode(const quorvane::handle<T>& theKey, const Standard_Integer theUpperBound)
  {
    return NCollection_HashDetail::Bucket(
      static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(static_cast<const void*>(theKey.get()))),
      theUpperBound);
  }

  static Standard_Boolean IsEqual(const quorvane::handle<T>& theKey1, const quorvane::handle<T>& theKey2)
  {
    return theKey1.get() == theKey2.get();
  }
};

#endif
