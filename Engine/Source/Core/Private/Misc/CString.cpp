// C-string helpers for 16-bit text, and the printf-style formatter behind FString::Printf and UE_LOG.

#include "Misc/CString.h"

#include <cstdio>
#include <cwchar>

namespace
{
	// Folds A to Z only; other letters, accented ones included, keep their exact code unit.
	TCHAR ToLowerAscii(TCHAR Char)
	{
		return (Char >= 'A' && Char <= 'Z') ? static_cast<TCHAR>(Char - 'A' + 'a') : Char;
	}

	/** Appends narrow text to the output, bounded by its capacity. */
	struct FFormatOutput
	{
		TCHAR* Dest;
		SIZE_T Capacity;
		// Units stored so far, not units requested: text dropped for lack of room is not counted.
		SIZE_T Length;

		void Append(TCHAR Char)
		{
			// One slot is held back for the terminator: a Capacity of 4 stores three units and
			// drops the rest. Adding to Length, rather than subtracting from Capacity, keeps a
			// zero Capacity from wrapping round.
			if (Length + 1 < Capacity)
			{
				Dest[Length++] = Char;
			}
		}
		void AppendNarrow(const char* Text)
		{
			for (; *Text; ++Text)
			{
				// Going through unsigned char keeps bytes above 0x7F from being sign-extended into
				// unrelated code units.
				Append(static_cast<TCHAR>(static_cast<unsigned char>(*Text)));
			}
		}
	};

	bool IsLengthModifier(TCHAR Char)
	{
		return Char == 'h' || Char == 'l' || Char == 'L' || Char == 'z' || Char == 'j' || Char == 't' || Char == 'q';
	}

	/** The '-' flag, width and precision of a conversion, for the conversions not handed to snprintf. */
	struct FFieldSpec
	{
		bool bLeftAlign;
		int32 Width;
		/** -1 when none is given. */
		int32 Precision;
	};

	// Reads a collected directive that still lacks its conversion letter: "%-12.3" gives left
	// alignment, width 12 and precision 3.
	FFieldSpec ParseFieldSpec(const char* Spec, int32 SpecLength)
	{
		FFieldSpec Field{false, 0, -1};
		int32 Index = 1;
		// Of the flags only '-' has an effect here; '0' is skipped, so %05s pads with spaces.
		for (; Index < SpecLength && (Spec[Index] == '-' || Spec[Index] == '+' || Spec[Index] == ' ' || Spec[Index] == '#' || Spec[Index] == '0'); ++Index)
		{
			Field.bLeftAlign |= Spec[Index] == '-';
		}
		for (; Index < SpecLength && Spec[Index] >= '0' && Spec[Index] <= '9'; ++Index)
		{
			Field.Width = Field.Width * 10 + (Spec[Index] - '0');
		}
		if (Index < SpecLength && Spec[Index] == '.')
		{
			// A '.' without digits means precision 0, which makes %.s print no text.
			Field.Precision = 0;
			for (++Index; Index < SpecLength && Spec[Index] >= '0' && Spec[Index] <= '9'; ++Index)
			{
				Field.Precision = Field.Precision * 10 + (Spec[Index] - '0');
			}
		}
		return Field;
	}

	/** Appends Length code units of Text, padded with spaces to the field's width. */
	void AppendField(FFormatOutput& Out, const TCHAR* Text, int32 Length, const FFieldSpec& Field)
	{
		// Padding counts up from the text's length: 2 units in a width of 5 get 3 spaces, and text
		// longer than the width is never cut.
		for (int32 Pad = Length; !Field.bLeftAlign && Pad < Field.Width; ++Pad)
		{
			Out.Append(' ');
		}
		for (int32 Index = 0; Index < Length; ++Index)
		{
			Out.Append(Text[Index]);
		}
		for (int32 Pad = Length; Field.bLeftAlign && Pad < Field.Width; ++Pad)
		{
			Out.Append(' ');
		}
	}
}

int32 FCString::Strlen(const TCHAR* String)
{
	int32 Length = 0;
	while (String[Length])
	{
		++Length;
	}
	return Length;
}

// Returns the difference of the first folded units that differ: "abc" against "ABD" gives -1. If B
// is shorter, its terminator ends the loop as a mismatch, so neither string is read past its end.
int32 FCString::Stricmp(const TCHAR* A, const TCHAR* B)
{
	for (; *A && ToLowerAscii(*A) == ToLowerAscii(*B); ++A, ++B)
	{
	}
	return static_cast<int32>(ToLowerAscii(*A)) - static_cast<int32>(ToLowerAscii(*B));
}

// Copies plain text and expands each directive with the next argument. Unlike vsnprintf, it
// returns the length actually stored, so a cut result gives DestSize - 1 and not the length that
// was needed.
int32 FCString::GetVarArgs(TCHAR* Dest, SIZE_T DestSize, const TCHAR* Fmt, va_list ArgPtr)
{
	FFormatOutput Out{Dest, DestSize, 0};
	va_list Args;
	// Arguments are taken from a copy, so the caller's list does not advance.
	va_copy(Args, ArgPtr);
	while (*Fmt)
	{
		if (*Fmt != '%')
		{
			Out.Append(*Fmt++);
			continue;
		}
		if (Fmt[1] == '%')
		{
			Out.Append('%');
			Fmt += 2;
			continue;
		}

		// Collect one conversion directive as narrow text, so that numbers can be formatted by snprintf.
		char Spec[64];
		int32 SpecLength = 0;
		Spec[SpecLength++] = *Fmt++;
		// Stopping at 40 leaves room in the 64-byte buffers: a '*' reached at 39 adds at most 11
		// characters, and the integer case then appends "ll", the letter and a terminator.
		while (*Fmt && SpecLength < 40 && (IsLengthModifier(*Fmt) || (*Fmt >= '0' && *Fmt <= '9') || *Fmt == '.'
			|| *Fmt == '-' || *Fmt == '+' || *Fmt == ' ' || *Fmt == '#' || *Fmt == '*'))
		{
			// A negative width keeps its meaning: -8 turns %*s into %-8s, which is left-aligned.
			if (*Fmt == '*')
			{
				// A width or precision passed as an argument is written into the directive, which keeps the
				// following arguments in step.
				SpecLength += std::snprintf(Spec + SpecLength, sizeof(Spec) - SpecLength, "%d", va_arg(Args, int));
				++Fmt;
				continue;
			}
			Spec[SpecLength++] = static_cast<char>(*Fmt++);
		}
		// The format ended inside a directive, which is dropped: "50%" prints "50".
		if (!*Fmt)
		{
			break;
		}
		const TCHAR Conversion = *Fmt++;
		bool bLong = false;
		bool bLongLong = false;
		bool bSize = false;
		for (int32 Index = 1; Index < SpecLength; ++Index)
		{
			bLongLong |= (Spec[Index] == 'l' && Index + 1 < SpecLength && Spec[Index + 1] == 'l') || Spec[Index] == 'q';
			bLong |= Spec[Index] == 'l';
			bSize |= Spec[Index] == 'z';
		}

		char Narrow[128];
		Narrow[0] = '\0';
		switch (Conversion)
		{
		case 's':
		{
			const TCHAR* Text = va_arg(Args, const TCHAR*);
			Text = Text ? Text : TEXT("(null)");
			const FFieldSpec Field = ParseFieldSpec(Spec, SpecLength);
			int32 Length = 0;
			while (Text[Length] && (Field.Precision < 0 || Length < Field.Precision))
			{
				++Length;
			}
			// Precision has already shortened the text, so %5.2s with "abc" prints three spaces
			// and "ab".
			AppendField(Out, Text, Length, Field);
			break;
		}
		case 'c':
		{
			// Variadic calls promote small integers to int, so the character must be read as one.
			const TCHAR Char = static_cast<TCHAR>(va_arg(Args, int));
			AppendField(Out, &Char, 1, ParseFieldSpec(Spec, SpecLength));
			break;
		}
		case 'd':
		case 'i':
		case 'u':
		case 'x':
		case 'X':
		case 'o':
		{
			// Strip the length modifiers and format the widest type.
			char Plain[64];
			int32 PlainLength = 0;
			for (int32 Index = 0; Index < SpecLength; ++Index)
			{
				if (!IsLengthModifier(static_cast<TCHAR>(Spec[Index])))
				{
					Plain[PlainLength++] = Spec[Index];
				}
			}
			// "%-8ld" becomes "%-8lld". Every value must therefore be widened to 64 bits after it
			// is read at the width its own modifier names; reading it at another width could upset
			// the arguments that follow.
			Plain[PlainLength++] = 'l';
			Plain[PlainLength++] = 'l';
			Plain[PlainLength++] = static_cast<char>(Conversion);
			Plain[PlainLength] = '\0';
			const bool bSigned = Conversion == 'd' || Conversion == 'i';
			// Tested before bLong because "ll" sets both flags.
			if (bLongLong)
			{
				bSigned ? std::snprintf(Narrow, sizeof(Narrow), Plain, va_arg(Args, long long))
					: std::snprintf(Narrow, sizeof(Narrow), Plain, va_arg(Args, unsigned long long));
			}
#if PLATFORM_WINDOWS
			else if (bSize)
			{
				// 64-bit Windows keeps long at 32 bits, so a size is read at its own width.
				bSigned ? std::snprintf(Narrow, sizeof(Narrow), Plain, static_cast<long long>(va_arg(Args, PTRINT)))
					: std::snprintf(Narrow, sizeof(Narrow), Plain, static_cast<unsigned long long>(va_arg(Args, SIZE_T)));
			}
#endif
			else if (bLong || bSize)
			{
				bSigned ? std::snprintf(Narrow, sizeof(Narrow), Plain, static_cast<long long>(va_arg(Args, long)))
					: std::snprintf(Narrow, sizeof(Narrow), Plain, static_cast<unsigned long long>(va_arg(Args, unsigned long)));
			}
			else
			{
				// Values marked h or hh also land here, since they are passed as int.
				bSigned ? std::snprintf(Narrow, sizeof(Narrow), Plain, static_cast<long long>(va_arg(Args, int)))
					: std::snprintf(Narrow, sizeof(Narrow), Plain, static_cast<unsigned long long>(va_arg(Args, unsigned int)));
			}
			Out.AppendNarrow(Narrow);
			break;
		}
		case 'f':
		case 'F':
		case 'e':
		case 'E':
		case 'g':
		case 'G':
		{
			char Plain[64];
			int32 PlainLength = 0;
			for (int32 Index = 0; Index < SpecLength; ++Index)
			{
				if (!IsLengthModifier(static_cast<TCHAR>(Spec[Index])))
				{
					Plain[PlainLength++] = Spec[Index];
				}
			}
			Plain[PlainLength++] = static_cast<char>(Conversion);
			Plain[PlainLength] = '\0';
			// A float argument arrives promoted to double, so one read serves both.
			std::snprintf(Narrow, sizeof(Narrow), Plain, va_arg(Args, double));
			Out.AppendNarrow(Narrow);
			break;
		}
		case 'p':
			std::snprintf(Narrow, sizeof(Narrow), "%p", va_arg(Args, void*));
			Out.AppendNarrow(Narrow);
			break;
		default:
			// An unknown conversion is copied as it stands rather than guessed at.
			for (int32 Index = 0; Index < SpecLength; ++Index)
			{
				Out.Append(static_cast<TCHAR>(Spec[Index]));
			}
			Out.Append(Conversion);
			break;
		}
	}
	va_end(Args);
	// With a DestSize of zero there is no slot even for the terminator; otherwise Append has kept
	// Length below DestSize.
	if (DestSize > 0)
	{
		Dest[Out.Length] = 0;
	}
	return static_cast<int32>(Out.Length);
}
