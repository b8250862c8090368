#ifndef Poly_Array1OfTriangle_HeaderFile
#define Poly_Array1OfTriangle_HeaderFile

#include <NCollection_Array1.hxx>
#include <Poly_Triangle.hxx>

typedef NCollection_Array1<Poly_Triangle> Poly_Array1OfTriangle;

#endif
