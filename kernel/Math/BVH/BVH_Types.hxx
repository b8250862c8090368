#ifndef BVH_Types_HeaderFile
#define BVH_Types_HeaderFile

#include <NCollection_Mat4.hxx>
#include <Standard_Type.hxx>

#include <string>
#include <vector>

//! Vector, matrix and array types of the hierarchy, chosen by scalar type T
//! and dimension N (2, 3 or 4). In dimension 4 the fourth component is
//! carried along but never split on: it holds a homogeneous coordinate.
namespace BVH
{
  template <class T, int N> struct VectorType;
  template <class T> struct VectorType<T, 2> { typedef NCollection_Vec2<T> Type; };
  template <class T> struct VectorType<T, 3> { typedef NCollection_Vec3<T> Type; };
  template <class T> struct VectorType<T, 4> { typedef NCollection_Vec4<T> Type; };

  template <class T, int N> struct MatrixType;
  template <class T> struct MatrixType<T, 4> { typedef NCollection_Mat4<T> Type; };

  template <class T, int N> struct ArrayType
  {
    typedef std::vector<typename VectorType<T, N>::Type> Type;
  };

  //! Number of spatial axes of dimension N: the ones builders split along.
  template <int N> struct SpatialAxes { static constexpr int Value = N < 3 ? N : 3; };

  //! Scalar type name used to spell the run-time type names of the templates.
  template <class T> inline const char* ScalarName();
  template <> inline const char* ScalarName<float>() { return "float"; }
  template <> inline const char* ScalarName<double>() { return "double"; }

  //! "Class<scalar, N>", the run-time type name of a template instance.
  template <class T, int N>
  inline std::string TemplateTypeName(const char* theClass)
  {
    return std::string(theClass) + "<" + ScalarName<T>() + ", " + std::to_string(N) + ">";
  }
}

//! Run-time type members of a class template of the hierarchy. theBase must be
//! a single token (a typedef of the base class inside the template).
#define BVH_DEFINE_TEMPLATE_RTTI(theClass, theBase, theNameExpr)                             \
public:                                                                                     \
  typedef theBase base_type;                                                                \
  static const char* get_type_name()                                                        \
  {                                                                                         \
    static const std::string THE_NAME(theNameExpr);                                         \
    return THE_NAME.c_str();                                                                \
  }                                                                                         \
  static const quorvane::handle<Standard_Type>& get_type_descriptor()                       \
  {                                                                                         \
    static const quorvane::handle<Standard_Type> THE_TYPE(Standard_Type::Register(          \
      typeid(theClass), get_type_name(), sizeof(theClass), theBase::get_type_descriptor())); \
    return THE_TYPE;                                                                        \
  }                                                                                         \
  const quorvane::handle<Standard_Type>& DynamicType() const override                       \
  {                                                                                         \
    return get_type_descriptor();                                                           \
  }

typedef NCollection_Vec2<int> BVH_Vec2i;
typedef NCollection_Vec3<int> BVH_Vec3i;
typedef NCollection_Vec4<int> BVH_Vec4i;

typedef NCollection_Vec2<float> BVH_Vec2f;
typedef NCollection_Vec3<float> BVH_Vec3f;
typedef NCollection_Vec4<float> BVH_Vec4f;

typedef NCollection_Vec2<double> BVH_Vec2d;
typedef NCollection_Vec3<double> BVH_Vec3d;
typedef NCollection_Vec4<double> BVH_Vec4d;

typedef NCollection_Mat4<float>  BVH_Mat4f;
typedef NCollection_Mat4<double> BVH_Mat4d;

typedef std::vector<BVH_Vec2i> BVH_Array2i;
typedef std::vector<BVH_Vec3i> BVH_Array3i;
typedef std::vector<BVH_Vec4i> BVH_Array4i;
typedef std::vector<BVH_Vec3f> BVH_Array3f;
typedef std::vector<BVH_Vec4f> BVH_Array4f;
typedef std::vector<BVH_Vec3d> BVH_Array3d;
typedef std::vector<BVH_Vec4d> BVH_Array4d;

#endif
