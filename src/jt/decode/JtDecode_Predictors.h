#ifndef JtDecode_Predictors_HeaderFile
#define JtDecode_Predictors_HeaderFile

#include <cstdint>

//! A predictor step: turns residuals into values (unpacking, in place:
//! theOut == theIn) or values into residuals (packing, separate arrays).
//! All arithmetic wraps modulo 2^32; the first four values are primers.
typedef void (*JtDecode_Predictor)(uint32_t* theOut, int theCount, const uint32_t* theIn);

void JtDecode_Unpack_Lag1(uint32_t* theOut, int theCount, const uint32_t* theIn);
void JtDecode_Unpack_Lag2(uint32_t* theOut, int theCount, const uint32_t* theIn);
void JtDecode_Unpack_Xor1(uint32_t* theOut, int theCount, const uint32_t* theIn);
void JtDecode_Unpack_Xor2(uint32_t* theOut, int theCount, const uint32_t* theIn);
void JtDecode_Unpack_Ramp(uint32_t* theOut, int theCount, const uint32_t* theIn);
void JtDecode_Unpack_Stride1(uint32_t* theOut, int theCount, const uint32_t* theIn);
void JtDecode_Unpack_Stride2(uint32_t* theOut, int theCount, const uint32_t* theIn);
void JtDecode_Unpack_StripIdx(uint32_t* theOut, int theCount, const uint32_t* theIn);

//! Copies theIn to theOut; nothing when they are the same array.
void JtDecode_NullPredictor(uint32_t* theOut, int theCount, const uint32_t* theIn);

void JtDecode_Pack_Lag1(uint32_t* theOut, int theCount, const uint32_t* theIn);
void JtEncode_Pack_Stride1(uint32_t* theOut, int theCount, const uint32_t* theIn);
void JtDecode_Pack_StripIdx(uint32_t* theOut, int theCount, const uint32_t* theIn);

//! Single-value prediction rules and combiners.
namespace JtDecode_Predict
{
  inline uint32_t PredLag1(int, uint32_t thePrev1, uint32_t, uint32_t) { return thePrev1; }
  inline uint32_t PredLag2(int, uint32_t, uint32_t thePrev2, uint32_t) { return thePrev2; }
  inline uint32_t PredRamp(int theIndex, uint32_t, uint32_t, uint32_t) { return static_cast<uint32_t>(theIndex); }
  inline uint32_t PredStride1(int, uint32_t thePrev1, uint32_t thePrev2, uint32_t) { return 2u * thePrev1 - thePrev2; }
  inline uint32_t PredStride2(int, uint32_t, uint32_t thePrev2, uint32_t thePrev4) { return 2u * thePrev2 - thePrev4; }
  //! Two places back plus the last step between every second index when
  //! that step is small (at most 7 either way), else plus 2.
  inline uint32_t PredStripIdx(int, uint32_t, uint32_t thePrev2, uint32_t thePrev4)
  {
    const int32_t aDelta = static_cast<int32_t>(thePrev2 - thePrev4);
    return thePrev2 + ((aDelta >= -7 && aDelta <= 7) ? static_cast<uint32_t>(aDelta) : 2u);
  }
  inline uint32_t Add(uint32_t theA, uint32_t theB) { return theA + theB; }
  inline uint32_t Sub(uint32_t theA, uint32_t theB) { return theA - theB; }
  inline uint32_t Xor(uint32_t theA, uint32_t theB) { return theA ^ theB; }
}

#endif
