// The kinds of attributes and of literals. The numbers are stored in documents.
#pragma once

#include <cstdint>

enum class TCKind : std::uint8_t {
    None = 0,  // The element kind of what is no list.
    Double = 7,
    Boolean = 8,
    Octet = 10,
    Any = 11,      // An attribute that takes any value but a component; of a literal, no literal.
    Enumere = 17,  // Literals only: an index from 1. Booleans are of this kind.
    String = 18,
    Magnitude = 21,  // Literals only: a number in the storage unit.
    Reference = 23,
    Link = 24,  // A link to an object, or a run of bytes such as a linkable name.
    List = 25,
    Component = 26,  // A feature of the same container, whose father the holder becomes.
    Integer = 28,
};

// A feature is out of date when one of its In attributes changes or what they hold is.
enum class ZEFInOutMode : std::uint8_t { Neutral = 0, In = 1, Out = 2 };
