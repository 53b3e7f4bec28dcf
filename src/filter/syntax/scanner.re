// The lexical rules of the expression language, for re2c. The longest match wins.

#include "filter/syntax/scanner.h"

#include "core/text/numbers.h"
#include "filter/nodes/literal_nodes.h"
#include "filter/syntax/word_lookup.h"

namespace velmora {

Token Scanner::match() {
  for (;;) {
    const char* const start = cursor_;
    const char* marker = nullptr;
    const auto lexeme = [&] { return std::string_view(start, cursor_); };
    /*!re2c
      re2c:define:YYCTYPE = "unsigned char";
      re2c:define:YYCURSOR = cursor_;
      re2c:define:YYMARKER = marker;
      re2c:yyfill:enable = 0;

      word    = [A-Za-z_] [A-Za-z0-9_]*;
      quoted  = ["] [^"\\\x00]* ["];
      // The sign belongs to the number, so 5-3 is two numbers.
      integer = "-"? [0-9]+;
      decimal = "-"? ([0-9]+ "." [0-9]* | "." [0-9]+);

      word    { return lookupWord(lexeme(), mode_); }
      quoted  { return {Tokens::STRING, makeStringNode({start + 1, cursor_ - 1})}; }
      integer { return {Tokens::NUMBER, makeConstNode(leadingNumber(lexeme()))}; }
      decimal { return {Tokens::NUMBER, makeConstNode(leadingDecimal(lexeme()))}; }

      "&&"    { return {Tokens::AND}; }
      "||"    { return {Tokens::OR}; }
      "!"     { return {Tokens::NOT}; }
      ">="    { return {Tokens::GE}; }
      "<="    { return {Tokens::LE}; }
      "!="    { return {Tokens::NE}; }
      "=="    { return {'='}; }
      [|()<>=*+/%-] { return {*start}; }

      "\x00"  { return {Tokens::END}; }
      // White space, and every character that means nothing.
      *       { continue; }
    */
  }
}

}  // namespace velmora
