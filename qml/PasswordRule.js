.pragma library

// The unit's login password: 1 to 19 of the letters A-Z and a-z, the blank,
// the marks ! and # to / (not the double quote), the digits, and
// ; = @ [ ] ^ _ ` { } ~. Control characters never get in, even pasted: a CR
// or LF would end the password line on the wire early. The double quote is
// refused because the password is sent in double quotes when it is changed,
// and the unit would store it without that character.
var expression = /[A-Za-z\x20\x21\x23-\x39;=@\[\]^_`{}~]{1,19}/
