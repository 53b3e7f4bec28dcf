// The grammar of the expression language, for Bison. It has no conflicts.
//
// There are four kinds of expression: conditions, numbers, texts, and values, which serve as a
// number or as a text as their place demands.

%require "3.8"
%language "c++"
%expect 0
%define api.namespace {velmora}
%define api.parser.class {ExpressionParser}
%define api.token.constructor
%define api.value.type variant
%define api.value.automove

%param {Scanner& scanner}
%parse-param {ExprPtr& root}

%code requires {
#include "filter/nodes/expr_node.h"

namespace velmora {
class Scanner;
enum class Equality { equals, is, notEquals, isNot };
}
}

%code {
#include "core/text/encoding.h"
#include "filter/nodes/context_nodes.h"
#include "filter/nodes/literal_nodes.h"
#include "filter/nodes/logic_nodes.h"
#include "filter/nodes/number_nodes.h"
#include "filter/nodes/reference_nodes.h"
#include "filter/nodes/song_nodes.h"
#include "filter/nodes/text_nodes.h"
#include "filter/syntax/by_phrase.h"
#include "filter/syntax/scanner.h"
#include "library/records/truncation.h"

namespace velmora {
namespace {

ExpressionParser::symbol_type yylex(Scanner& scanner) {
  Token token = scanner.scanExpressionToken();
  if (!token.node) return {token.kind};
  return {token.kind, std::move(token.node)};
}

template <class Node, class... Parts>
ExprPtr make(Parts&&... parts) {
  return std::make_unique<Node>(std::forward<Parts>(parts)...);
}

template <class Equal, class NotEqual>
ExprPtr compare(ExprPtr left, Equality equality, ExprPtr right) {
  return equality == Equality::equals || equality == Equality::is
             ? make<Equal>(std::move(left), std::move(right))
             : make<NotEqual>(std::move(left), std::move(right));
}

constexpr auto compareNumbers = compare<EqualNode, NotEqualNode>;
constexpr auto compareTexts = compare<StrEqualNode, StrNotEqualNode>;

// Between two values the signs compare numbers, and the words compare texts.
ExprPtr compareValues(ExprPtr left, Equality equality, ExprPtr right) {
  const bool asTexts = equality == Equality::is || equality == Equality::isNot;
  return (asTexts ? compareTexts : compareNumbers)(std::move(left), equality, std::move(right));
}

// These two are evaluated once, while parsing.
std::wstring nameFrom(ExprPtr text) {
  return multiByteToWide(FilterContext(nullptr).evaluateString(*text));
}

std::int32_t indexFrom(ExprPtr number) {
  return truncateTo<std::int32_t>(FilterContext(nullptr).evaluateNumber(*number));
}

}  // namespace

// That parse() fails is all that anybody asks.
void ExpressionParser::error(const std::string&) {}

}  // namespace velmora
}

%token END 0
%token <ExprPtr> BOOLEAN NUMBER STRING VALUE ADJECTIVE NOUN
%token AND OR NOT WITH WITHOUT BY
%token IS NE GE LE CONTAINS CASECONTAINS STARTSWITH ENDSWITH
%token MINUTES HOURS DAYS WEEKS
%token ABS STRLEN SEED FIELD PARAM FILTER PLAYLIST LISTSIZE ACOUSTIC

%nterm <ExprPtr> any cond comparison num text value numeric textual phrase nounphrase adjs
%nterm <Equality> equality
%nterm <int> unit

// From the loosest to the tightest. The comparisons need no level: their operands are never
// conditions, so they bind tighter than NOT and cannot be chained.
%left WITH WITHOUT
%left AND OR
%precedence NOT
%left '+' '-'
%left '*' '/' '%'

%%

expr: any                               { root = $1; }

any: cond | num | text | value

cond:
  BOOLEAN
| comparison
| phrase
| '(' cond ')'                          { $$ = $2; }
| cond AND cond                         { $$ = make<AndNode>($1, $3); }
| cond OR cond                          { $$ = make<OrNode>($1, $3); }
| cond WITH cond                        { $$ = make<AndNode>($1, $3); }
| cond WITHOUT cond                     { $$ = make<AndNode>($1, make<NotNode>($3)); }
| NOT cond                              { $$ = make<NotNode>($2); }
| SEED phrase                           { $$ = make<SeedNode>($2); }
| FILTER text                           { $$ = make<FilterNode>(nameFrom($2)); }
| PLAYLIST text                         { $$ = make<PlaylistNode>(nameFrom($2)); }

// Before an equality a value is neither `numeric` nor `textual` yet: the other side decides.
comparison:
  numeric '>' numeric                   { $$ = make<GreaterNode>($1, $3); }
| numeric '<' numeric                   { $$ = make<LessNode>($1, $3); }
| numeric GE numeric                    { $$ = make<GreaterEqualNode>($1, $3); }
| numeric LE numeric                    { $$ = make<LessEqualNode>($1, $3); }
| num equality numeric                  { $$ = compareNumbers($1, $2, $3); }
| text equality textual                 { $$ = compareTexts($1, $2, $3); }
| value equality num                    { $$ = compareNumbers($1, $2, $3); }
| value equality text                   { $$ = compareTexts($1, $2, $3); }
| value equality value                  { $$ = compareValues($1, $2, $3); }
| textual CONTAINS textual              { $$ = make<IContainsNode>($1, $3); }
| textual CASECONTAINS textual          { $$ = make<ContainsNode>($1, $3); }
| textual STARTSWITH textual            { $$ = make<StartsWithNode>($1, $3); }
| textual ENDSWITH textual              { $$ = make<EndsWithNode>($1, $3); }

equality:
  '='                                   { $$ = Equality::equals; }
| NE                                    { $$ = Equality::notEquals; }
| IS                                    { $$ = Equality::is; }
| IS NOT                                { $$ = Equality::isNot; }

numeric: num | value
textual: text | value

value:
  VALUE
| FIELD text                            { $$ = make<FieldNode>($2); }
| PARAM text                            { $$ = make<ParamNode>($2); }
| SEED VALUE                            { $$ = make<SeedNode>($2); }
| SEED FIELD text                       { $$ = make<SeedNode>(make<FieldNode>($3)); }

text:
  STRING
| text STRING                           { $$ = makeStrcatNode($1, $2); }

num:
  NUMBER
| NUMBER unit                           { $$ = make<MultiplyNode>($1, makeConstNode($2)); }
| '(' num ')'                           { $$ = $2; }
| numeric '+' numeric                   { $$ = make<AddNode>($1, $3); }
| numeric '-' numeric                   { $$ = make<SubtractNode>($1, $3); }
| numeric '*' numeric                   { $$ = make<MultiplyNode>($1, $3); }
| numeric '/' numeric                   { $$ = make<DivideNode>($1, $3); }
| numeric '%' numeric                   { $$ = make<ModuloNode>($1, $3); }
| ABS '(' numeric ')'                   { $$ = make<AbsNode>($3); }
| '|' numeric '|'                       { $$ = make<AbsNode>($2); }
| STRLEN '(' textual ')'                { $$ = make<StrlenNode>($3); }
| SEED NUMBER                           { $$ = make<SeedNode>($2); }
| LISTSIZE                              { $$ = make<ListSizeNode>(); }
| ACOUSTIC NUMBER                       { $$ = make<AcousticNode>(indexFrom($2)); }

// In seconds.
unit:
  MINUTES                               { $$ = 60; }
| HOURS                                 { $$ = 60 * 60; }
| DAYS                                  { $$ = 24 * 60 * 60; }
| WEEKS                                 { $$ = 7 * 24 * 60 * 60; }

// As in: unplayed songs not by women.
phrase:
  nounphrase
| nounphrase BY text                    { $$ = make<AndNode>($1, makeByNode($3)); }
| nounphrase NOT BY text                { $$ = make<AndNode>($1, make<NotNode>(makeByNode($4))); }

nounphrase:
  NOUN
| adjs
| adjs NOUN                             { $$ = make<AndNode>($1, $2); }

adjs:
  ADJECTIVE
| adjs ADJECTIVE                        { $$ = make<AndNode>($1, $2); }
