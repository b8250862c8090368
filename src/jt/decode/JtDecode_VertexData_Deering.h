#ifndef JtDecode_VertexData_Deering_HeaderFile
#define JtDecode_VertexData_Deering_HeaderFile

#include "JtDecode_VertexData.h"

//! Unit normals as Deering codes: octant and sextant of the sphere, then
//! two angles theta and psi of theBits bits each (at most 13) inside the
//! base sextant. Four code packets: sextant, octant, theta, psi.
class JtDecode_VertexData_Deering : public JtDecode_VertexData
{
public:
  typedef JtData_Array<unsigned int, int> Codes;

  //! Largest number of bits per angle: the size of the angle tables.
  static constexpr int THE_MAX_BITS = 13;

  JtDecode_VertexData_Deering(int thePacketCount, JtDecode_Predictor thePredictor, unsigned char theBits)
  : JtDecode_VertexData(thePacketCount, thePredictor),
    myBits(theBits)
  {
  }

  unsigned char NumberOfBits() const { return myBits; }
  int getOutCompCount(int) const override { return 3; }

  virtual void decodeCodes(Codes& theSextants, Codes& theOctants, Codes& theThetas, Codes& thePsis);
  virtual void encodeCodes(const Codes& theSextants, const Codes& theOctants, const Codes& theThetas,
                           const Codes& thePsis);

  //! One normal from its codes with theBits bits per angle.
  static void DecodeNormal(unsigned int theSextant, unsigned int theOctant, unsigned int theTheta, unsigned int thePsi,
                           int theBits, float theNormal[3]);
  //! The codes of one normal (any length; the zero vector is allowed).
  static void EncodeNormal(const float theNormal[3], int theBits, unsigned int& theSextant, unsigned int& theOctant,
                           unsigned int& theTheta, unsigned int& thePsi);

  void decode(JtDecode_Tuples& theTuples) override;
  void encode(const JtDecode_Tuples& theTuples) override;

protected:
  unsigned char myBits;
};

//! Deering codes packed into one 32-bit value per normal: psi in bits 0 to
//! N-1, theta in N to 2N-1, octant in 2N to 2N+2, sextant in 2N+3 to 2N+5.
class JtDecode_VertexData_Deering2 : public JtDecode_VertexData_Deering
{
public:
  JtDecode_VertexData_Deering2(int thePacketCount, JtDecode_Predictor thePredictor, unsigned char theBits)
  : JtDecode_VertexData_Deering(thePacketCount, thePredictor, theBits)
  {
  }

  void decodeCodes(Codes& theSextants, Codes& theOctants, Codes& theThetas, Codes& thePsis) override;
  void encodeCodes(const Codes& theSextants, const Codes& theOctants, const Codes& theThetas,
                   const Codes& thePsis) override;
};

#endif
